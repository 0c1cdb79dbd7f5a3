/*
 * Numbers renderers from 1 in order of construction and keeps each listed with the render system
 * while enabled.
 */
#include "platform/Renderer.h"

#include "platform/RenderSystem.h"

namespace lb {

namespace {
uint64_t g_nextRendererIndex = 1;
}

Renderer::Renderer() : creationIndex_(g_nextRendererIndex++) {}

void Renderer::OnEnable() { RenderSystem::Get().AddRenderer(this); }
void Renderer::OnDisable() { RenderSystem::Get().RemoveRenderer(this); }

}  // namespace lb
