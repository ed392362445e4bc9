#include "liveops-ui/race/RaceBoard.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/map/ProfileNode.h"
#include "liveops-ui/race/RaceSkin.h"
#include "ui/Kit.h"
#include "ui/Widgets.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kHeight = 580;
/// Where the strip's picture, the cells and the finish line hang from, below its title.
constexpr float kTopInset = 150;
/// Apart; a cell is 306 wide, so that the row of five, laid from the right, leaves the left edge of a board as wide
/// as the screen 3 units in.
constexpr float kCellWidth = 300;
constexpr float kCellSize = 306;
constexpr float kRightInset = 114;
/// How much further right a racer who has finished stands, past the finish line.
constexpr float kFinishedShift = 120;
/// A cell's rows, from its foot: the progress, below the tag that hangs from the player's avatar, the avatar and the
/// medal, which the frame's top touches.
constexpr float kCellHeight = 410;
constexpr float kProgressY = 55;
constexpr float kAvatarY = 212;
constexpr float kMedalY = 350;
constexpr Vec2 kPictureSpot{360, -370};
constexpr float kInfoX = 1070;
constexpr int kLightZ = 10;
constexpr int kTitleZ = 5;
constexpr int kTimerZ = 10;
constexpr int kOnTopZ = 100;

constexpr Color kTitleInk{200, 61, 0};
constexpr LabelStyle kBoardTitleStyle{.size = {85, {{Cjk | Hi, 75}, {Th, 100}}},
                                      .outline = {kTitleInk, 6},
                                      .shadow = {kTitleInk, 0, -4},
                                      .fitWidth = 720};
constexpr LabelStyle kYouStyle{.size = 70, .outline = {{65, 77, 234}, 4}, .fitWidth = 200};
constexpr LabelStyle kBoardInfoStyle{.size = 80, .shadow = {{103, 17, 201}, 0, -4}, .fitBox = {950, 130}};
constexpr LabelStyle kProgressStyle{.size = 55, .typeface = Typeface::Latin, .shadow = {color::kWhite, 0, -4}};
constexpr Color kYourProgress{22, 114, 10};
constexpr Color kTheirProgress{171, 71, 36};

bool isYou(const RacePlayer& racer) {
    return racer.getPlayerType() == RacePlayer::PlayerType::You;
}

}  // namespace

bool RaceBoard::init(float scale) {
    race_ = DataManager::currentUser()->getRaceChallenge();
    if (!race_) return false;
    // Over a phone's home bar the strip stands that much taller, in its own scaled points, and its picture reaches on
    // down to the screen's bottom: what hangs from its top keeps clear of the bar.
    const float homeBar = CommonUtil::getSafeBottomEdge() / scale;
    setContentSize({View::size().width, homeBar + units(kHeight)});
    setScale(scale);

    place(NodeUtil::createBackgroundReachingDown("RaceChallenge/RaceBoardBg.webp", homeBar), this,
          {kMid, kTopEdge - kTopInset}, anchor::kTop);
    createTitle();
    place(TimerPanel::create(this), this, {kMid + 630, kTopEdge - 60}, kTimerZ)->setScale(0.8f);

    // Beneath the buttons, which take their touches first.
    tapMenu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    tapMenu_->setContentSize(getContentSize());
    auto* tapArea = makeGroup(inUnits(width() / scale), inUnits(height()));
    place(MenuItemSpriteExt::create(tapArea, [this] { boardAction(); }), tapMenu_);
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());

    switch (race_->getStatus()) {
        case RaceStatus::Racing: createPlayer(); break;
        case RaceStatus::Won: createWin(); break;
        case RaceStatus::Open:
        case RaceStatus::Lost: createReady(); break;
        default: break;
    }
    return true;
}

void RaceBoard::createTitle() {
    Node* title = place(NodeUtil::createBackgroundNode("RaceChallenge/RaceBoardTitleBg.webp"), this, {kMid, kTopEdge},
                        {anchor::kTop, kTitleZ});
    const std::string text =
        gameText(std::string(currentRaceSkin().textPrefix) + "Title" + std::to_string(race_->displayRoundID()));
    place(makeText(text, kBoardTitleStyle), title, {kMid, perLanguage(100, {{Hi, 90}})});
}

void RaceBoard::createPlayer() {
    RaceRound* round = race_->getRaceRound();
    if (!round) return;
    std::vector<RacePlayer*> racers;
    for (const auto& [track, racer] : round->getRacePlayers()) racers.push_back(racer);
    // The first place is added last, and lies on top.
    std::ranges::sort(racers, [](RacePlayer* a, RacePlayer* b) { return a->getRanking() > b->getRanking(); });
    int finished = 0;
    for (RacePlayer* racer : racers) {
        Node* cell = createCell(*racer, racer->getRanking());
        if (!racer->isFinished()) continue;
        cell->setPositionX(cell->getPosition().x + units(kFinishedShift));
        ++finished;
    }
    const float gap = finished > 0 ? 8 : 0;
    place("RaceBoard/endPoint.png", this, {kRightEdge - kCellWidth * finished - gap, kTopEdge - kTopInset},
          anchor::kTopRight);
}

Node* RaceBoard::createCell(const RacePlayer& racer, int ranking) {
    const bool you = isYou(racer);
    auto* cell = Scale9SpriteExt::createWithSpriteFrameName(you ? "RaceBoard/cellBg_1.png" : "RaceBoard/cellBg_2.png");
    cell->setContentSize(unitSize(kCellSize, kCellHeight));
    place(cell, this, {kRightEdge - kRightInset - kCellWidth * (ranking - 0.5f), kTopEdge - kTopInset}, anchor::kTop);

    auto* avatar = place(ProfileNode::create(racer.getAvatarID(), racer.getFrameID()), cell, {kMid, kAvatarY});
    avatar->setScale(0.8f);
    // The player's word stands on a tag of its own across the avatar's foot, off the face that the frame shows.
    if (you) {
        Node* tag = place("RaceBoard/youPlate.png", avatar, {kMid, 30}, kOnTopZ);
        place(makeLabel("RaceChallenge.You", kYouStyle), tag, kCentered);
    }
    place(util::Format("RaceBoard/medal_{0}.png", ranking), cell, {kMid, kMedalY});
    const LabelStyle progress = kProgressStyle.colored(you ? kYourProgress : kTheirProgress);
    place(makeText(util::Format("{0}/{1}", racer.getLevels(), racer.getGoalLevels()), progress), cell,
          {kMid, kProgressY}, kOnTopZ);
    return cell;
}

void RaceBoard::createReady() {
    const Spot info{kInfoX, kTopEdge - 250};
    readyNodes_.push_back(place(currentRaceSkin().boardPicture, this, {kPictureSpot.x, kTopEdge + kPictureSpot.y}));
    readyNodes_.push_back(place(makeLabel("RaceChallenge.Info10", kBoardInfoStyle), this, info));
    auto* play = place(makePositiveButton("Common.Play", [this] { startAction(); }), menu_, {kInfoX, kTopEdge - 440});
    play->setRepeatBonuceAction(true);
    readyNodes_.push_back(play);
}

void RaceBoard::createWin() {
    RaceRound* round = race_->getRaceRound();
    if (!round) return;
    const int ranking = round->getRacePlayerYou()->getRanking();
    const Spot spot{kPictureSpot.x, kTopEdge + kPictureSpot.y};
    if (UISpineAnimation* light = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::RaceBoxShine)) {
        place(light, this, spot, kLightZ)->setScale(0.8f);
        light->setAnimation("RaceRewardAlertLightEffect", true);
    }
    winBox_ = place(util::Format("RaceBoard/box_{0}.png", ranking), this, spot, kLightZ);
    place(makeLabel("RaceChallenge.Info" + std::to_string(ranking + 3), kBoardInfoStyle), this,
          {kInfoX, kTopEdge - 250});
    place(makePositiveButton("Common.Claim", [this] { claimAction(); }), menu_, {kInfoX, kTopEdge - 440})
        ->setRepeatBonuceAction(true);
}

void RaceBoard::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    tapMenu_->setEnabled(enabled);
}

void RaceBoard::boardAction() {
    if (race_->getStatus() != RaceStatus::Racing) return;
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (didClickCallback) didClickCallback();
}

void RaceBoard::startAction() {
    if (race_->isExpired()) {
        if (didClickCallback) didClickCallback();
        return;
    }
    if (race_->getStatus() == RaceStatus::Racing) return;
    race_->joinNextRace();
    for (Node* node : readyNodes_) node->setVisible(false);
    createPlayer();
    if (didJoinCallback) didJoinCallback();
}

void RaceBoard::claimAction() {
    if (race_->getStatus() != RaceStatus::Won || !didClaimCallback) return;
    const Vec2 box = winBox_ ? toWorld(winBox_->getPosition()) : Vec2{};
    didClaimCallback(race_->getRaceRound()->getRacePlayerYou()->getRanking(), box, getScale());
}

}  // namespace plumvale
