/*
 * Plays the cheer for a won level as two animations on one board, the role's chosen by difficulty
 * and the title's by language. loadAhead reads the same two files beforehand, so createView can
 * start them without waiting on the title. Once shown, runShowAlertAction alone sets the pace,
 * from the sound to the end of the dismissal.
 */
#include "game/dialogs/notices/LevelCompletedAlert.h"

#include "ui-lib/text/VTLanguageManager.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

// A difficulty other than the two hard ones, the normal one included, gets the plain clip.
const char* roleClip(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::SuperHard: return "ShowSuperHard";
        case LevelDifficulty::Hard: return "ShowHard";
        default: return "Show";
    }
}

// A language missing from the table, English among them, gets the English title.
UISpineFileID titleFile(VTLanguageType language) {
    using Language = VTLanguageType;
    using enum UISpineFileID;
    static const std::map<VTLanguageType, UISpineFileID> kTitles{
        {Language::SimpleChinese, LevelCompleteTitleZh}, {Language::TraditionalChinese, LevelCompleteTitleZht},
        {Language::French, LevelCompleteTitleFr},        {Language::Italian, LevelCompleteTitleIt},
        {Language::German, LevelCompleteTitleDe},        {Language::Spanish, LevelCompleteTitleEs},
        {Language::Russian, LevelCompleteTitleRu},       {Language::Korean, LevelCompleteTitleKo},
        {Language::Japanese, LevelCompleteTitleJa},      {Language::Portuguese, LevelCompleteTitlePt},
        {Language::Turkish, LevelCompleteTitleTr},       {Language::Thai, LevelCompleteTitleTh},
        {Language::Vietnamese, LevelCompleteTitleVi},    {Language::Indonesian, LevelCompleteTitleId},
        {Language::Hindi, LevelCompleteTitleHi},
    };
    const auto found = kTitles.find(language);
    return found == kTitles.end() ? LevelCompleteTitleEn : found->second;
}

}  // namespace

void LevelCompletedAlert::loadAhead() {
    UISpineLoader* loader = UISpineLoader::sharedInstance();
    loader->readAhead(UISpineFileID::LevelCompleteRole);
    loader->load(titleFile(VTLanguageManager::currentGameLanguage()));
}

Node* LevelCompletedAlert::createBackgroundNode() {
    // An empty node the size of the screen, so no picture lies behind the animations.
    return Node::create(View::size());
}

bool LevelCompletedAlert::createView() {
    AlertBoard::createView();
    place(playSpineOnce(UISpineFileID::LevelCompleteRole, roleClip(difficulty_)), this);
    place(playSpineOnce(titleFile(VTLanguageManager::currentGameLanguage()), "Show"), this);
    return true;
}

void LevelCompletedAlert::runShowAlertAction(Animation) {
    playEffect(SoundEffect::FinalBlast);
    // The waits add up: the entrance counts as done at 1.0 s, the shadow goes at 2.1 s and the
    // dismissal is done at 2.5 s. The last step is called directly because dismiss(bool) is empty
    // in this class.
    run(act::sequence(act::after(1.0f, [this] { showActionDone(); }),
                      act::after(1.1f, [this] { dismissShadowLayer(true); }),
                      act::after(0.4f, [this] { dismissActionDone(); })));
}

}  // namespace plumvale
