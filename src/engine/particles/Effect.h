#pragma once

#include "engine/render/Drawable.h"

namespace hg {

class Sprites;
class Texture;
class View;

/// The base of what is made of blended sprites. An effect sleeps until it has something to show, and while it sleeps
/// neither the frame nor the renderer knows of it.
class Effect : public Drawable {
public:
    static void Describe(Type<Effect>& type);

    Effect();

    bool IsAwake() const { return m_isAwake; }

    Bounds WorldBounds() final { return m_bounds; }
    void Submit(DrawQueue& queue) final;
    void Draw(const gl::Program& program, int piece) final;

protected:
    void OnValidate() override;
    void OnEnable() override {}
    void OnDisable() override { Sleep(); }

    /// Does nothing unless the component is running.
    void Wake();
    void Sleep();

    /// Called once a frame while awake, after everything has moved.
    virtual void Advance(float seconds) = 0;

    /// A box around what `AppendSprites` would make.
    virtual Bounds Measure() const = 0;
    virtual void AppendSprites(Sprites& sprites) const = 0;

private:
    friend class Effects;

    /// Takes its own bounds afresh, and leaves any chain.
    void StandAlone();

    /// Whether `other` looks the same and is so near that one draw call may serve both.
    bool CanCarry(const Effect& other) const;
    void Carry(Effect& other);

    Ref<Texture> m_texture;
    bool m_isAdditive = false;  ///< It shines by itself, where others are lit by the scene.
    bool m_isAwake = false;

    // Neighbours are chained to the first of them, which draws them all.
    Ref<Effect> m_nextCarried;
    bool m_isCarried = false;
    Bounds m_bounds;
    const View* m_view = nullptr;  ///< Of the queue that it was last submitted to.
};

}  // namespace hg
