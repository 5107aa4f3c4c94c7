#pragma once

#include "platform/render/material.h"
#include "platform/render/sorting.h"

namespace duskar {

class Batcher;

/// Base of everything that cameras see in the world. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Sorted {
public:
    static void Describe(Fields<Renderer>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Null stands for the plain look.
    const MaterialPtr& GetMaterial() const { return _material; }
    /// Shares the material: later changes to it show here.
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// The material in use, to be changed. A renderer with none, or with a named one, first gets a copy of its own.
    Material& EditMaterial();

    /// Round all that it draws, in its object's space.
    virtual Rect LocalBounds() const = 0;
    /// Round all that it draws, in the world.
    Rect Bounds() const { return BoundsAt(GetObject().WorldTransform()); }
    /// Overridden by those that draw in world space wherever their object is.
    virtual Rect BoundsAt(const Affine& toWorld) const;

    /// Called only when it is in view, and only in frames that are drawn.
    virtual void Draw(Batcher& batcher, const Affine& toWorld) = 0;

private:
    friend class RenderQueue;

    MaterialPtr _material;
    size_t _queueSlot = 0;
};

}  // namespace duskar
