/*
 * Animates a label letter by letter, treating its child nodes as the letters. Most entrances first
 * displace or hide the letters and then hand an action maker to one of the runActionOnAllSprites
 * methods, which all end in stagger; the others build a separate action for each letter, from its
 * own position or colour. Many motions are relative or take the current position as home, so they
 * expect letters at rest: starting one while another still moves the letters shifts where they end
 * up.
 */
#include "ui/text/LabelAnimated.h"

#include <algorithm>

#include "core/values/VTRandom.h"
#include "engine/action/Actions.h"
#include "engine/scene/View.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

// Starts one action per letter, with delays spread evenly: five letters and a spread of 1 start at
// 0, 0.25, 0.5, 0.75 and 1 second. The order of the list decides who starts last, and so who
// carries the completion and the removal. Without letters nothing runs, the completion included.
void stagger(const NodeList& letters, const LabelAnimated::ActionMaker& action, float spread, bool remove,
             const LabelAnimated::Completion& completion) {
    const int last = static_cast<int>(letters.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The test for the first letter also keeps a single letter, where `last` is 0, from
        // dividing by zero. The completion comes before the removal, which ends the letter's part.
        letters[i]->run(act::sequence(act::delay(i == 0 ? 0 : spread * i / last), action(),
                                      i == last && completion ? act::call(completion) : nullptr,
                                      i == last && remove ? act::removeSelf() : nullptr));
    }
}

// Both scales are absolute, so a letter hidden at scale 0 grows into view and ends at 1 whatever
// it had before.
Action* swell(float secondsEachWay) {
    return act::sequence(act::scaleTo(secondsEachWay, 1.5f), act::scaleTo(secondsEachWay, 1));
}

/// Once round the label's middle, which lies `toMiddle` points to the right: four diagonals, each bowed outwards.
Action* vortexLoop(float toMiddle, float seconds) {
    constexpr Vec2 kDiagonals[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float radius = std::abs(toMiddle);
    // The middle of a diagonal lies radius / sqrt(2) from the centre, and the bow is what is
    // missing to the radius: about 29 for a radius of 100.
    const float bow = radius - radius / std::numbers::sqrt2_v<float>;
    const float quarterSeconds = seconds / 4;
    // A letter left of the middle starts with the diagonal up and to the right, one on the other
    // side with the diagonal down and to the left. Both therefore go round clockwise.
    const int first = toMiddle >= 0 ? 2 : 0;

    act::List quarters;
    for (int i = 0; i < 4; ++i) {
        const Vec2 diagonal = kDiagonals[(first + i) % 4];
        // This is the diagonal turned a quarter to the left, which points away from the centre on
        // a clockwise path. The second half of the quarter takes the swerve back, and the four
        // diagonals add up to zero, so a loop ends where it began.
        const Vec2 swerve = Vec2(-diagonal.y, diagonal.x) * bow;
        quarters.emplace_back(act::group(act::moveBy(quarterSeconds, diagonal * radius),
                                         act::sequence(act::sineOut(act::moveBy(quarterSeconds / 2, swerve)),
                                                       act::sineIn(act::moveBy(quarterSeconds / 2, -swerve)))));
    }
    return act::sequence(std::move(quarters));
}

}  // namespace

LabelAnimated* LabelAnimated::create(const std::string& text, const LabelStyle& style) {
    auto* label = make<LabelAnimated>();
    // The style comes first, so that the letters made by setString already have it.
    label->setStyle(style);
    label->setString(text);
    return label;
}

LabelAnimated* LabelAnimated::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                            Size dimensions, HAlign hAlign, VAlign vAlign) {
    auto* label = build<LabelAnimated>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
    if (label) label->letters();
    return label;
}

LabelAnimated* LabelAnimated::createWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth,
                                                        HAlign hAlign, VAlign vAlign) {
    const std::string font = VTLanguageManager::getLanguageFontName(VTLanguageManager::currentGameLanguage());
    LabelAnimated* label = createWithTTF(text, font, fontSize, {}, hAlign, vAlign);
    if (label) label->setMaxLineWidth(maxLineWidth);
    return label;
}

void LabelAnimated::setString(const std::string& text) {
    // Old letters must go before new ones are made, because letterAt counts through all children.
    removeAllChildren();
    LabelExt::setString(text);
    letters();
}

// The index counts letters and not characters of the text: in "a b" the b is 1. Callers rely on
// null for an index out of range.
Node* LabelAnimated::letterAt(int index) const {
    return index >= 0 && index < std::ssize(ownChildren()) ? ownChildren()[index].get() : nullptr;
}

void LabelAnimated::setCharScale(int index, float scale) {
    if (Node* letter = letterAt(index)) letter->setScale(scale);
}

void LabelAnimated::setCharOpacity(int index, float opacity) {
    if (Node* letter = letterAt(index)) letter->setOpacity(std::clamp(static_cast<int>(opacity), 0, kOpaque));
}

void LabelAnimated::setCharRotation(int index, float degrees) {
    if (Node* letter = letterAt(index)) letter->setRotation(degrees);
}

void LabelAnimated::setAllCharsScale(float scale) {
    for (Node* letter : ownChildren()) letter->setScale(scale);
}

void LabelAnimated::setAllCharsOpacity(float opacity) {
    // Going through setCharOpacity gives every letter the same clamping to 0 and 255.
    for (int i = 0; i < std::ssize(ownChildren()); ++i) setCharOpacity(i, opacity);
}

void LabelAnimated::setAllCharsRotation(float degrees) {
    for (Node* letter : ownChildren()) letter->setRotation(degrees);
}

void LabelAnimated::offsetAllCharsPositionBy(Vec2 offset) {
    for (Node* letter : ownChildren()) letter->setPosition(letter->getPosition() + offset);
}

void LabelAnimated::runActionOnSpriteAtIndex(int index, Action* action) {
    if (Node* letter = letterAt(index)) letter->run(action);
}

// Letters stay wherever they have got to, and completions or removals still waiting in their
// sequences are dropped. Actions run by the label itself, as in animateInSpin and animateInVortex,
// go on.
void LabelAnimated::stopActionsOnAllSprites() {
    for (Node* letter : ownChildren()) letter->stopAllActions();
}

void LabelAnimated::runActionOnAllSprites(const ActionMaker& action, bool remove, Completion completion) {
    stagger(ownChildren(), action, 0, remove, completion);
}

void LabelAnimated::runActionOnAllSpritesSequentially(const ActionMaker& action, float spread, bool remove,
                                                      Completion completion) {
    stagger(ownChildren(), action, spread, remove, completion);
}

void LabelAnimated::runActionOnAllSpritesSequentiallyReverse(const ActionMaker& action, float spread, bool remove,
                                                             Completion completion) {
    // In the reversed list the first letter starts last, so it is the one that completes and is
    // removed.
    stagger({ownChildren().rbegin(), ownChildren().rend()}, action, spread, remove, completion);
}

void LabelAnimated::animateInTypeWriter(float spread, bool remove, Completion completion) {
    setAllCharsScale(0);
    // Scaling in no time makes each letter pop up whole when its delay is over.
    runActionOnAllSpritesSequentially([] { return act::scaleTo(0, 1); }, spread, remove, std::move(completion));
}

void LabelAnimated::animateInSwell(float spread) {
    setAllCharsScale(0);
    animateSwell(spread);
}

void LabelAnimated::animateSwell(float spread) {
    runActionOnAllSpritesSequentially([] { return swell(0.2f); }, spread);
}

Size LabelAnimated::screenSize() const {
    // A label at scale 0.5 needs an offset of 2000 to cross a screen 1000 wide. At scale 0 the
    // plain screen size avoids a division by zero.
    return getScale() != 0 ? View::size() / getScale() : View::size();
}

// The letters jump away during this call, before any action starts, so each call must be matched
// by one run of the maker it returns. The way back takes one second, and an entrance lasts the
// spread plus that second.
LabelAnimated::ActionMaker LabelAnimated::displace(Vec2 offset, Action* (*easing)(Action*)) {
    offsetAllCharsPositionBy(offset);
    return [=] { return easing(act::moveBy(1, -offset)); };
}

void LabelAnimated::animateInFlyInFromLeft(float spread) {
    runActionOnAllSpritesSequentially(displace({-screenSize().width, 0}, act::exponentialOut), spread);
}

void LabelAnimated::animateInFlyInFromRight(float spread) {
    // This mirrors the entrance from the left, so the letters start in reverse order.
    runActionOnAllSpritesSequentiallyReverse(displace({screenSize().width, 0}, act::exponentialOut), spread);
}

void LabelAnimated::animateInFlyInFromTop(float spread) {
    runActionOnAllSpritesSequentially(displace({0, screenSize().height}, act::exponentialOut), spread);
}

void LabelAnimated::animateInFlyInFromBottom(float spread) {
    runActionOnAllSpritesSequentially(displace({0, -screenSize().height}, act::exponentialOut), spread);
}

void LabelAnimated::animateInDropFromTop(float spread) {
    runActionOnAllSpritesSequentially(displace({0, screenSize().height}, act::bounceOut), spread);
}

void LabelAnimated::animateRainbow(float spread) {
    constexpr Color kRainbow[] = {{255, 0, 0}, {255, 153, 51}, {255, 255, 0},  {0, 255, 0},
                                  {0, 0, 255}, {102, 0, 204},  {255, 51, 255}, {255, 255, 255}};
    constexpr float kStepSeconds = 0.2f;
    const int last = static_cast<int>(ownChildren().size()) - 1;
    for (int i = 0; i <= last; ++i) {
        Node* letter = letterAt(i);
        act::List steps;
        steps.emplace_back(act::delay(i == 0 ? 0 : spread * i / last));
        // Each fade begins at the colour the last one ended on, the first at the letter's present
        // colour, so there are no jumps. The eight fades take 1.6 seconds per letter.
        Color from = letter->getColor();
        for (const Color to : kRainbow) {
            // The action goes with the letter, so the letter outlives it.
            steps.emplace_back(
                act::tween(kStepSeconds, 0, 1, [letter, from, to](float t) { letter->setColor(lerp(from, to, t)); }));
            from = to;
        }
        letter->run(act::sequence(std::move(steps)));
    }
}

void LabelAnimated::flyPastAndRemove() {
    const float across = screenSize().width;
    const float pause = across * 0.05f;
    // Two legs and the pause add up to twice the screen's width. For a width of 1000 the pause is
    // 50 and a leg 975, so a letter goes from -1000 to -25, drifts to 25 and leaves for 1000,
    // measured from its home.
    const float leg = across - pause / 2;
    offsetAllCharsPositionBy({-across, 0});
    runActionOnAllSpritesSequentiallyReverse(
        [=] {
            // The slow drift and the swell both last 0.9 seconds, so the letter is back at its
            // normal size when the last leg begins.
            return act::sequence(act::exponentialInOut(act::moveBy(0.5f, {leg, 0})),
                                 act::group(act::moveBy(0.9f, {pause, 0}), swell(0.45f)),
                                 act::exponentialInOut(act::moveBy(0.5f, {leg, 0})));
        },
        0.7f, true);
}

void LabelAnimated::animateJump(float spread, float height, float jumpTime) {
    runActionOnAllSpritesSequentially([=] { return act::jumpBy(jumpTime, {}, height); }, spread);
}

void LabelAnimated::animateStretchElastic(float squeezeTime, float releaseTime, float factor) {
    for (Node* letter : ownChildren()) {
        const Vec2 home = letter->getPosition();
        // The target is absolute: with a width of 400 and a factor of 0.5, a letter at 300 goes to
        // 100 and one at 100 goes to 0, before both spring back home.
        letter->run(act::sequence(act::moveTo(squeezeTime, {(home.x - width() / 4) * factor, home.y}),
                                  act::elasticOut(act::moveTo(releaseTime, home))));
    }
}

void LabelAnimated::animateInRevealFromLeft(float seconds) {
    Node* first = letterAt(0);
    if (!first) return;
    for (Node* letter : ownChildren()) {
        if (letter == first) continue;
        // Home has to be read before the letter is moved onto the first one, which itself stays in
        // place.
        const Vec2 home = letter->getPosition();
        letter->setPositionX(first->getPosition().x);
        letter->setOpacity(0);
        letter->run(act::exponentialOut(act::group(act::moveTo(seconds, home), act::fadeIn(seconds))));
    }
    first->setOpacity(kOpaque);
}

void LabelAnimated::animateInSpin(float seconds, int turns) {
    const float degrees = 360.f * turns;
    for (Node* letter : ownChildren()) {
        const Vec2 home = letter->getPosition();
        letter->setPositionX(width() / 2);
        letter->setOpacity(0);
        // Letters turn back by as much as the label turns forward, with the same easing and time,
        // so they stay upright while they circle. Changing one of the two turns alone would tilt
        // them on the way.
        letter->run(act::group(act::exponentialOut(act::moveTo(seconds, home)),
                               act::sineOut(act::rotateBy(seconds, -degrees)), act::fadeIn(seconds)));
    }
    run(act::sineOut(act::rotateBy(seconds, degrees)));
}

void LabelAnimated::animateInVortex(bool remove, bool echo, float seconds, int loops) {
    // The opacity is read before it is cleared, because the fade returns to it.
    const int opacity = getOpacity();
    setOpacity(0);
    run(act::fadeTo(seconds / 4, opacity));
    if (echo) addVortexEchoes(seconds, loops);

    for (int i = 0; i < std::ssize(ownChildren()); ++i) {
        // Neighbours get different numbers of loops so that they drift apart: with `loops` at 3,
        // the first six letters make 2, 3, 2, 4, 2 and 3. A letter left with none stays at home.
        const int ownLoops = loops + (i % 2 == 0 ? -1 : i % 3 == 0 ? 1 : 0);
        const float ownSeconds = seconds + VTRandom::randomIntBetween(0, 9) / 10.f;
        if (ownLoops <= 0) continue;
        Node* letter = letterAt(i);
        Action* loop = vortexLoop(width() / 2 - letter->getPosition().x, ownSeconds / ownLoops);
        // The easing covers all loops together, so the swirl slows down once, towards its end.
        letter->run(act::sineOut(act::repeat(ownLoops, loop)));
    }
    if (remove) run(act::sequence(act::delay(seconds * 3), act::removeSelf()));
}

void LabelAnimated::addVortexEchoes(float seconds, int loops) {
    for (const int opacity : {100, 50, 33}) {
        // Echoes become siblings of this label, so it needs a parent to have them.
        LabelAnimated* echo = createWithTTF(getString(), getFontName(), getFontSize(), {}, HAlign::Center);
        if (!echo || !getParent()) return;
        echo->setPosition(getPosition());
        echo->setOpacity(opacity);
        getParent()->addChild(echo);
        // The opacity must be set by now, as the vortex fades up to it. Echoes remove themselves
        // and make no echoes of their own, which would never end.
        echo->animateInVortex(true, false, seconds, loops);
    }
}

}  // namespace plumvale
