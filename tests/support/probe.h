/*
 * Lets tests check which hooks the engine calls on a component, and in what order. The probes all
 * append to one static journal, while updates are only counted. The fixture registers the
 * component for each launch, and taking the journal also empties it, so the next check sees new
 * entries only.
 */
#pragma once

#include "support/harness.h"

namespace duskar {

/// A component that writes its hooks into a shared journal, as "Object.Hook".
class Probe : public Component {
public:
    // Static, so it outlives an engine and a test; the fixture's constructor clears it.
    static inline std::vector<std::string> journal;

    static void Describe(Fields<Probe>& fields) {
        fields.Optional("other", &Probe::other);
        fields.Optional("level", &Probe::level);
        // Text assets write "onLevel" for the event that the code calls `OnLevel`.
        fields.Optional("onLevel", &Probe::OnLevel);
        fields.Action("Note", &Probe::Note);
        fields.Action("SetLevel", &Probe::SetLevel);
    }

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Leaves no journal entry, so running more frames does not change what a test compares.
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }

    // `Start` on an object named "Door" adds "Door.Start".
    void Note(const std::string& what) { journal.push_back(GetObject().Name() + "." + what); }
    void SetLevel(float value) { level = value; }
    void Count() { ++count; }

    Ref<Probe> other;
    float level = 0;
    Event<float> OnLevel;
    std::function<void()> onUpdate;
    int updates = 0;
    int count = 0;
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Probe::journal.clear(); }
    void RegisterClasses(Registry& registry) override { registry.Add<Probe>(); }

    // Clears the whole journal after the creation, so hooks that ran during it do not show up, nor
    // do earlier entries of other probes.
    static Ref<Probe> MakeProbe(const std::string& name, const Ref<Object>& parent = {}) {
        Ref<Probe> probe = Object::Create(name, parent)->AddComponent<Probe>();
        Probe::journal.clear();
        return probe;
    }

    static Ref<Probe> ProbeAt(std::string_view path) { return Scenes::FindPath(path)->GetComponent<Probe>(); }

    /// The journal since it was last taken, with a space between the entries.
    static std::string TakeJournal() { return fmt::format("{}", fmt::join(std::exchange(Probe::journal, {}), " ")); }
};

}  // namespace duskar
