#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/renderer.h"

namespace duskar {

/// What a particle effect emits. A `Vec2` called a range gives each particle a random value between its two ends; in
/// data one number stands for both. Distances are world units, angles degrees and times seconds.
struct ParticleSettings {
    /// Each particle takes a random frame, or with `animate` runs through all in its life. None draws squares.
    SpriteSetPtr sprites;
    bool animate = false;

    bool playOnEnable = true;
    /// How long it emits; when it loops, the time from one burst to the next.
    float duration = 1;
    bool looping = true;
    /// Particles a second.
    float rate = 0;
    /// Particles at the start.
    int burst = 0;
    int maxParticles = 500;

    /// Particles start in a box of this size round the object, and then this range of distances from there.
    Vec2 area{0};
    Vec2 radius{0};
    /// They fly at this range of speeds within a fan `spread` wide about `direction`, which turns with the object...
    Vec2 speed{0};
    float direction = 0;
    float spread = 360;
    /// ...and at this range of speeds away from the centre, or toward it when negative.
    Vec2 radialSpeed{0};
    Vec2 gravity{0};
    /// The rate at which speed is lost: 1 leaves a third of it after a second.
    float drag = 0;
    /// Whether particles stay behind when the object moves, or move with it.
    bool worldSpace = true;

    /// Ranges. `size` scales the sprite; without one it is the square's side.
    Vec2 lifetime{1};
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    bool faceVelocity = false;
    /// Evenly spaced keys over a particle's life.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    static void Describe(Fields<ParticleSettings>& fields);
};

/// Emits and draws particles on scaled time. It draws no number from the gameplay generator, and loses its particles
/// when it is disabled. In data the settings stand among its own fields.
class ParticleEffect : public Renderer, public ParticleSettings {
public:
    ParticleEffect() : _random(Serial()) {}
    static void Describe(Fields<ParticleEffect>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Starts emitting from the beginning, unless it is emitting already. On an inactive object: once that is active.
    void Play();
    /// Stops emitting. The particles live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    /// It is emitting, or has particles left.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Multiplies every particle's colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect LocalBounds() const override;
    Rect BoundsAt(const Affine& toWorld) const override;
    void Draw(Batcher& batcher, const Affine& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifetime;
        float size;
        float rotation;
        float spin;
        int frame;
        float age = 0;
    };

    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    Particle MakeParticle();
    void Move(float seconds);
    void EmitOver(float seconds);

    RandomGenerator _random;
    std::vector<Particle> _particles;
    Color _color;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _elapsed = 0;
    /// The part of a particle that the rate still owes.
    float _owed = 0;
};

}  // namespace duskar
