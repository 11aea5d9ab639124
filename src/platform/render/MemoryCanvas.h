#pragma once

#include "platform/render/Canvas.h"

/// Draws with the processor alone. The window library has a software renderer too, but it handles whatever is tinted,
/// faded, scaled or turned a pixel at a time, and a busy board took it three times a frame's budget.
class MemoryCanvas : public Canvas {
public:
    explicit MemoryCanvas(glm::ivec2 size) { resize(size); }

    const Surface& frame() const { return frame_; }

    glm::ivec2 begin() override { return {frame_.width(), frame_.height()}; }
    std::unique_ptr<Texture> makeTexture(Surface pixels) const override;
    void draw(const std::vector<Stroke>& strokes) override;
    void present() override {}

protected:
    void resize(glm::ivec2 size);

private:
    Surface frame_{0, 0};
};
