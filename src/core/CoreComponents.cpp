/*
 * Binds the core component classes to their scene names and configurable fields. ContinueManager
 * exposes no fields, since its members are filled at run time, but its order value matters to the
 * title scene.
 */
#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "core/FeedbackLine.h"
#include "core/GameComponents.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterCoreComponents(ComponentRegistry& r) {
    r.Register<ControlStopper>("ControlStopper").Field("isControlStop", &ControlStopper::isControlStop);
    // Its start must run before the title scene's, which reads GetIsContinue.
    r.Register<ContinueManager>("ContinueManager", -100);
    r.Register<FeedbackLine>("FeedbackLine")
        .Field("label", &FeedbackLine::label)
        .Field("plate", &FeedbackLine::plate)
        .Field("showSeconds", &FeedbackLine::showSeconds);
}
