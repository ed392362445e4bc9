#pragma once

namespace plumvale {

class AlertBoard;

/// The festive part of the success screen: all that is only there to be looked at. Each piece goes onto the screen
/// that is given, around its middle.
namespace celebration {

/// Readies the background a few seconds before the screen shows it: it is too big for one frame to load and draw.
void loadBgAhead();
void createBg(AlertBoard* screen);
void createShine(AlertBoard* screen);
/// The puppy over its ribbon, with or without the sockets for three stars.
void createRoleAnimation(AlertBoard* screen, bool withStars);
/// On the ribbon, in place of the stars.
void showWinTitle(AlertBoard* screen);
/// Drops a star, counted from 0, into its socket.
void showLevelStar(AlertBoard* screen, int index);
/// Rockets rise until the screen's actions are stopped.
void showFireworksParticle(AlertBoard* screen);

}  // namespace celebration
}  // namespace plumvale
