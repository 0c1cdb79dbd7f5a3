/*
 * Registers with Resources one function per asset type that turns a path into a shared handle, or
 * null when the path has the wrong form. Sprites build on the atlas loader: their path names an
 * atlas, which is loaded through Resources and then searched.
 */
#include "platform/RenderLoaders.h"

#include "platform/Font.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/SpriteAtlas.h"
#include "platform/TexturePage.h"

namespace lb {

namespace {
// Empty both when the prefix is missing and when nothing follows it, so callers need one test for
// either. "Fonts/Main" with "Fonts/" gives "Main".
std::string After(const std::string& path, const std::string& prefix) {
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : std::string();
}
}  // namespace

void InstallRenderLoaders() {
    Resources::SetLoader<SpriteAtlas>([](const std::string& path) -> std::shared_ptr<SpriteAtlas> {
        const std::string name = After(path, "Atlases/");
        return name.empty() ? nullptr : SpriteAtlas::LoadFromAssets(name);
    });
    Resources::SetLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        // Splits at the first slash, so "ui/icons/star" means sprite "icons/star" in atlas "ui". A
        // path with either side empty is refused.
        const auto slash = path.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
        SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("Atlases/" + path.substr(0, slash));
        if (!atlas) return nullptr;
        const Sprite* s = atlas->Find(path.substr(slash + 1));
        if (!s) return nullptr;
        // The sprite lives inside its atlas; the handle keeps the atlas alive.
        return std::shared_ptr<Sprite>(atlas->shared_from_this(), const_cast<Sprite*>(s));
    });
    // A sprite looked up by a builder counts as used by the scene being built.
    Resources::SetWatcher<Sprite>([](Sprite& s) {
        if (TexturePage* page = s.page()) page->Note();
    });
    Resources::SetLoader<Font>([](const std::string& path) -> std::shared_ptr<Font> {
        const std::string name = After(path, "Fonts/");
        return name.empty() ? nullptr : Font::LoadFromAssets(name);
    });
    Resources::SetLoader<Rig>([](const std::string& path) -> std::shared_ptr<Rig> {
        const std::string name = After(path, "Anim/");
        return name.empty() ? nullptr : Rig::LoadFromAssets(name);
    });
}

}  // namespace lb
