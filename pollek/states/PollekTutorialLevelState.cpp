#include "pollek/states/PollekTutorialLevelState.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::states {

PollekTutorialLevelState::~PollekTutorialLevelState() = default;

std::string PollekTutorialLevelState::stateName() const { return STATE_NAME; }

void PollekTutorialLevelState::onCloseGameGoal() { startTutorial(); }

void PollekTutorialLevelState::playMusicAtTheBeginningState() { playMainTheme(); }

void PollekTutorialLevelState::addOpenEffect(const std::string& booster) { TutorialLevelState::addOpenEffect(booster); }

INJECT_CLASS(PollekTutorialLevelState, "com.tramlo.pollek.states.PollekTutorialLevelState",
             "com.tramlo.pollek.states.PollekLevelState", nullptr)
    .ctor<>();

}  // namespace pollek::states
