#pragma once
// Installs the Resources loaders of the rendering assets:
//   Sprite       "<atlas>/<sprite>"   from <assetRoot>/atlases/<atlas>.json (its page's picture as the
//                                     scene needs it; every look-up notes the page, see SceneAssets)
//   SpriteAtlas  "Atlases/<atlas>"
//   Font         "Fonts/<name>"       from <assetRoot>/fonts/<name>.otf or .ttf
//   Rig          "Anim/<rig>"         from <assetRoot>/anim/<rig>.json
// Call once at start-up (and after Resources::ClearAll in tests).
namespace lb {

void InstallRenderLoaders();

}  // namespace lb
