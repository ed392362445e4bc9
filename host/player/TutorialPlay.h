#pragma once

namespace player {

// A player in a merge tutorial.

/// Which way a player takes through a step that both points at something and lets any tap go on.
enum class TutorialWay {
    /// Does what the step points at, as a player who takes up what the tutorial shows.
    Follow,
    /// Taps on, as a player who would rather stay where they are.
    GoOn,
};

/// Does what the step of the merge tutorial on show asks: taps what it lifts or its hand taps, drags where its hand
/// drags, or taps on where it waits for any tap. False when no tutorial shows, or its step asks nothing yet.
bool playTutorialStep(TutorialWay way);

/// Whether a merge tutorial is on show, or between two of its steps.
bool isInTutorial();

}  // namespace player
