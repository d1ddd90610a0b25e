/*
 * Keeps the services in one struct and drives them through each frame in a fixed order: clock,
 * input and adverts, starts, physics, interface, frame calls, animation, sound, drawing, clean-up.
 * Since the services are reached through static calls, the order of construction and the order of
 * calls hold them together. Removing objects and changing scenes wait for `FinishFrame`, after
 * drawing.
 */
#include "engine/host/Engine.h"

#include "engine/adverts/AdvertMediator.h"
#include "engine/adverts/Adverts.h"
#include "engine/adverts/Placard.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Resources.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/host/Screen.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/model/ModelImporter.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/Effects.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Find.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/UserFolder.h"
#include "engine/terrain/TerrainComponents.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/InterfaceComponents.h"
#include "engine/ui/pointer/Pointers.h"

namespace hg {

/// Each may use those above it while it starts and stops. Devices come before `Resources`, which holds their assets.
struct Engine::Services {
    // C++ builds members in the order they are declared below, whatever the order of this list,
    // and destroys them in reverse. Moving a declaration therefore changes which services are
    // alive while another starts or stops.
    explicit Services(const EngineOptions& options)
        : Files(options.DataFolders),
          UserFolder(options.UserFolder),
          Application(options.Offline),
          Audio(options.Sound) {}

    DataFiles Files;
    // The `hg::` is needed where a member bears the name of its type, because inside the struct
    // the member hides the type.
    hg::UserFolder UserFolder;
    hg::Preferences Preferences;
    hg::SaveStore SaveStore;
    hg::Application Application;
    hg::Screen Screen;
    hg::Cursor Cursor;
    hg::Input Input;
    hg::Gestures Gestures;
    hg::Time Time;
    hg::Layers Layers;

    hg::Resources Resources;
    hg::Audio Audio;
    hg::Animation Animation;
    hg::Canvases Canvases;
    hg::Pointers Pointers;
    hg::Adverts Adverts;
    hg::AdvertMediator AdvertMediator;
    hg::Quality Quality;
    hg::RenderScene RenderScene;
    hg::Physics Physics;
    hg::Navigation Navigation;
    hg::Effects Effects;

    hg::Scheduler Scheduler;
    hg::LifeCycle LifeCycle;
    hg::Find Find;
    hg::Objects Objects;
    hg::Templates Templates;
    hg::Scenes Scenes;
    hg::Graphics Graphics;
};

// The services are complete before the body runs, so `Resources` already exists when the importer
// is added.
Engine::Engine(const EngineOptions& options) : m_services(std::make_unique<Services>(options)) {
    RegisterComponents();
    Resources::AddImporter(".glb", &ImportModel);
    Random::Seed(options.Seed);
}

Engine::~Engine() {
    // The scene goes while every service is still there for its farewells.
    m_services->Scenes.Cancel();
    m_services->Objects.DestroyAll();
    // The same order as in `FinishFrame`: coroutines go before the memory of the objects they may
    // point at.
    m_services->Scheduler.FreeAll();
    m_services->Objects.FreeDestroyed();
}

// Static, and uses nothing of an engine. Since the constructor calls it as well, the same types
// may be registered more than once.
void Engine::RegisterComponents() {
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterInterfaceComponents();
    RegisterAdvertComponents();
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterParticleComponents();
    RegisterTerrainComponents();
}

void Engine::RunFrame(float realSeconds) {
    Services& services = *m_services;
    services.Time.BeginFrame(realSeconds);
    services.Audio.Advance();
    // Has to come before `AnnounceFingers`, which reads this frame's finger phases from `Input`.
    services.Input.BeginFrame();
    services.Gestures.AnnounceFingers();
    services.AdvertMediator.Update();
    services.Adverts.Update();

    services.LifeCycle.RunStarts();

    RunPhysicsSteps();

    services.Canvases.BeginFrame();
    services.Pointers.Dispatch();

    // Pointers were dispatched just before, so frame calls already see what a click changed.
    services.LifeCycle.RunFrame();
    services.Scheduler.ResumeDue();
    services.Navigation.Update();
    services.Animation.Update();

    services.LifeCycle.RunLateFrame();
    services.Effects.Update();
    // Laid out after the late calls, so that what they changed is drawn in this frame and not the
    // next.
    Canvases::Arrange();
    services.Audio.Mix();

    services.Graphics.RunFrame();

    // Before `FinishFrame`, so that objects these coroutines give up can still go in the same
    // frame.
    services.Scheduler.ResumeAtEndOfFrame();
    FinishFrame();
    services.Preferences.Update(realSeconds);
}

// A frame may have no step or several, as `BeginNextStep` decides. `Interpolate` runs once either
// way.
void Engine::RunPhysicsSteps() {
    Services& services = *m_services;
    while (services.Time.BeginNextStep()) {
        services.Physics.BeginStep();
        services.LifeCycle.RunPhysicsStep();
        services.Physics.FinishStep();
        services.Scheduler.ResumeAfterPhysicsStep();
    }
    services.Physics.Interpolate();
}

void Engine::FinishFrame() {
    Services& services = *m_services;
    services.Objects.DestroyDue();
    // No component call or coroutine is running at this point, so a scene can be exchanged between
    // two frames.
    services.Scenes.Advance();

    // Coroutines first: what their frames hold may still point at a destroyed owner.
    services.Scheduler.FreeStopped();
    services.Objects.FreeDestroyed();
}

}  // namespace hg
