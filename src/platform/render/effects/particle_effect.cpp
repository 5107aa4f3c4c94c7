/*
 * Keeps a list of live particles that each update first moves and thins out, then adds to.
 * Emission runs on two counters: the time spent in the current cycle and the fraction of a
 * particle still owed. A particle's random values are all picked at birth, so drawing only reads
 * them and works out colour, size and frame from its age. World-space particles are stored in
 * world coordinates and the others in the object's, and `MakeParticle`, `BoundsAt` and `Draw` must
 * agree on which.
 */
#include "platform/render/effects/particle_effect.h"

#include "platform/assets/fields.h"
#include "platform/render/batcher.h"

namespace duskar {
namespace {

// `Draw` divides by the lifetime, so it must not be zero.
constexpr float SHORTEST_LIFE = 0.001f;

// With three keys, a fraction of 0.25 falls at place 0.5, halfway between the first and second. At
// fraction 1 `before` is the last key, and the `min` keeps its neighbour inside the list.
template <class T>
T Sample(const std::vector<T>& keys, float fraction, const T& withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const float place = Clamp01(fraction) * (keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

}  // namespace

void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    fields.Optional("sprites", &ParticleSettings::sprites);
    fields.Optional("animate", &ParticleSettings::animate);
    fields.Optional("playOnEnable", &ParticleSettings::playOnEnable);
    fields.Optional("duration", &ParticleSettings::duration);
    fields.Optional("looping", &ParticleSettings::looping);
    fields.Optional("rate", &ParticleSettings::rate);
    fields.Optional("burst", &ParticleSettings::burst);
    fields.Optional("maxParticles", &ParticleSettings::maxParticles);
    fields.Optional("area", &ParticleSettings::area);
    fields.Optional("radius", &ParticleSettings::radius);
    fields.Optional("speed", &ParticleSettings::speed);
    fields.Optional("direction", &ParticleSettings::direction);
    fields.Optional("spread", &ParticleSettings::spread);
    fields.Optional("radialSpeed", &ParticleSettings::radialSpeed);
    fields.Optional("gravity", &ParticleSettings::gravity);
    fields.Optional("drag", &ParticleSettings::drag);
    fields.Optional("worldSpace", &ParticleSettings::worldSpace);
    fields.Optional("lifetime", &ParticleSettings::lifetime);
    fields.Optional("size", &ParticleSettings::size);
    fields.Optional("rotation", &ParticleSettings::rotation);
    fields.Optional("spin", &ParticleSettings::spin);
    fields.Optional("faceVelocity", &ParticleSettings::faceVelocity);
    fields.Optional("colorOverLife", &ParticleSettings::colorOverLife);
    fields.Optional("sizeOverLife", &ParticleSettings::sizeOverLife);
}

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    Renderer::Describe(fields);
    ParticleSettings::Describe(fields);
    fields.Optional("color", &ParticleEffect::_color);
    fields.Action("Play", &ParticleEffect::Play);
    fields.Action("Stop", &ParticleEffect::Stop);
    fields.Action("Emit", &ParticleEffect::Emit);
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    // If it still counted as emitting, `Play` on the next enable would return early and start no
    // new cycle.
    Stop();
    Clear();
}

void ParticleEffect::Update() {
    // Moving comes first, so that new particles are drawn once where they were born, at age 0.
    Move(Time::Delta());
    if (_isEmitting) EmitOver(Time::Delta());
}

void ParticleEffect::Play() {
    if (_isEmitting) return;
    _isEmitting = true;
    // The burst waits for the next update, by when a pooled effect has been put in its place.
    _isBurstDue = true;
    _elapsed = 0;
    _owed = 0;
}

void ParticleEffect::Emit(int count) {
    // Particles over the limit are dropped, not made up for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) _particles.push_back(MakeParticle());
}

void ParticleEffect::Move(float seconds) {
    // Exponential decay multiplies up to the same loss however a second is split into frames.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::EmitOver(float seconds) {
    // Clearing the flag as it is read gives one burst a cycle.
    if (std::exchange(_isBurstDue, false)) Emit(burst);
    _owed += rate * seconds;
    // At 10 a second, a frame of 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over,
    // so the next such frame emits three. Without the carry, a low rate at short frames would emit
    // nothing.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due);

    _elapsed += seconds;
    if (_elapsed < duration) return;
    // Keeps the overrun, so that loops do not drift: a cycle of 1 second that ends at 1.02 starts
    // the next at 0.02.
    _elapsed -= duration;
    // When looping, the next burst is due in the following update; otherwise emission ends here
    // and the live particles go on.
    _isEmitting = _isBurstDue = looping;
}

ParticleEffect::Particle ParticleEffect::MakeParticle() {
    // Shared by the start distance and the radial speed, so that both point the same way.
    const Vec2 outward = DirectionOf(Pick({0, 360}));
    // Braced initialisers run in the order written, which fixes the order of the random picks.
    // Moving a field changes the look of an effect for the same seed.
    Particle particle{.position = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * area,
                      .velocity = DirectionOf(direction + Pick({-spread / 2, spread / 2})),
                      .lifetime = std::max(Pick(lifetime), SHORTEST_LIFE),
                      .size = Pick(size),
                      .rotation = Pick(rotation),
                      .spin = Pick(spin),
                      .frame = sprites ? _random.Range(0, static_cast<int>(sprites->frames.size())) : 0};
    particle.position += outward * Pick(radius);
    // Until here the velocity is a bare direction. The radial part is added after the scaling, so
    // `speed` does not affect it.
    particle.velocity *= Pick(speed);
    particle.velocity += outward * Pick(radialSpeed);

    // Done once at birth, which is what leaves the particles behind when the object moves. Size
    // and rotation stay as picked, whatever the object's transform.
    if (worldSpace) {
        const Affine& toWorld = GetObject().WorldTransform();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Vector(particle.velocity);
    }
    return particle;
}

Rect ParticleEffect::LocalBounds() const { return TransformedBounds(GetObject().WorldTransform().Inverse(), Bounds()); }

Rect ParticleEffect::BoundsAt(const Affine& toWorld) const {
    // An effect without particles shrinks to a point at its object.
    if (_particles.empty()) return {toWorld.origin, toWorld.origin};
    Rect centers = Rect::Around(_particles.front().position, Vec2(0));
    for (const Particle& particle : _particles)
        centers = {glm::min(centers.min, particle.position), glm::max(centers.max, particle.position)};

    const SpritePtr sprite = sprites ? sprites->Frame(0) : nullptr;
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    // The full diagonal leaves room for the sprite at any angle, even when it turns about a
    // corner. A first frame of 3 by 4 has a diagonal of 5, so a largest size of 2 pads each side
    // by 10.
    const float reach = (sprite ? Length(sprite->Bounds().Size()) : 1) * std::max(size.x, size.y) * growth;
    const Rect bounds{centers.min - reach, centers.max + reach};
    return worldSpace ? bounds : TransformedBounds(toWorld, bounds);
}

void ParticleEffect::Draw(Batcher& batcher, const Affine& toWorld) {
    const Material* material = GetMaterial().get();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Color color = _color * Sample(colorOverLife, life, Color::White());
        const float angle = particle.rotation + (faceVelocity ? AngleOf(particle.velocity) : 0);
        const Vec2 axis = DirectionOf(angle) * particle.size * Sample(sizeOverLife, life, 1.0f);
        // The axis holds both turn and scale, and its perpendicular makes the other column: size 2
        // at 90 degrees gives (0, 2) and (-2, 0).
        Affine placement{axis, {-axis.y, axis.x}, particle.position};
        // World-space particles took on the transform at birth and would get it twice.
        if (!worldSpace) placement = toWorld * placement;

        if (!sprites) {
            batcher.DrawQuad(MakeQuad(Rect::Around(Vec2(0), Vec2(1)), {}, color, placement), nullptr, material);
            continue;
        }
        // Four frames at a life of 0.6 give frame 2.
        const int frame = animate ? static_cast<int>(life * sprites->frames.size()) : particle.frame;
        if (const SpritePtr sprite = sprites->Frame(frame)) batcher.DrawSprite(*sprite, placement, color, material);
    }
}

}  // namespace duskar
