#pragma once
// The fixed sorting layers of world renderers, drawn back to front in this order:
//   Background  sky, ground, back wall
//   Default     props and anything not placed elsewhere
//   Zombie      walkers, flyers, bosses and the soldier (ordered by depth within the layer)
//   Effect      shots, explosions, splashes, the electric arc
//   Foreground  things in front of the battle (barricade overlays, damage numbers)
//   UI          world-space marks that must sit over everything (markers, tutorial hands)
// Canvases draw after all of them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lb {

enum class SortingLayer : uint8_t { Background, Default, Zombie, Effect, Foreground, UI, Count };

constexpr std::string_view SortingLayerName(SortingLayer l) {
    switch (l) {
        case SortingLayer::Background: return "Background";
        case SortingLayer::Default: return "Default";
        case SortingLayer::Zombie: return "Zombie";
        case SortingLayer::Effect: return "Effect";
        case SortingLayer::Foreground: return "Foreground";
        case SortingLayer::UI: return "UI";
        default: return "";
    }
}

constexpr std::optional<SortingLayer> SortingLayerFromName(std::string_view name) {
    for (uint8_t i = 0; i < static_cast<uint8_t>(SortingLayer::Count); ++i)
        if (SortingLayerName(static_cast<SortingLayer>(i)) == name) return static_cast<SortingLayer>(i);
    return std::nullopt;
}

}  // namespace lb
