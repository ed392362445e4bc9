#pragma once

#include <vector>

#include "editor/dialogs/EditerAlertBase.h"
#include "level/LevelTypes.h"

namespace plumvale {

class DoughnutPlatterDataCfg;
class EditerLevelCfg;
class SodaDataCfg;

// The dialogs that set the colours of what holds several: the dice of a level, the cans of a soda and the doughnuts of
// a platter. Each writes into its record at every tap.

/// Which of the level's piece colours its dice show. Colours that are no piece colour of the level leave the dice as
/// the dialog opens.
class EditerDiceColorAlert : public EditerAlertBase {
public:
    static EditerDiceColorAlert* createWithCfg(EditerLevelCfg* levelCfg) {
        return build<EditerDiceColorAlert>(levelCfg);
    }
    EditerDiceColorAlert() : EditerAlertBase({0.9f, 200, false, true}) {}
    bool init(EditerLevelCfg* levelCfg);

    virtual EditerLevelCfg* getLevelCfg() const { return levelCfg; }
    using EditerAlertBase::setColor;
    void setColor(MenuItem* sender);

private:
    Retained<EditerLevelCfg> levelCfg;
};

/// The colour of each can of a soda: a colour is chosen above, and each tapped can takes it.
class EditerSodaColorAlert : public EditerAlertBase {
public:
    static EditerSodaColorAlert* createWithCfg(SodaDataCfg* soda) { return build<EditerSodaColorAlert>(soda); }
    EditerSodaColorAlert() : EditerAlertBase({0.9f, 0.5f}) {}
    bool init(SodaDataCfg* soda);

    virtual SodaDataCfg* getSodaDataCfg() const { return sodaDataCfg; }
    using EditerAlertBase::setColor;
    void setColor(MenuItem* sender);
    void setSodaColor(MenuItem* sender);

private:
    Retained<SodaDataCfg> sodaDataCfg;
    ColorValue currentSodaColor = ColorValue::Unset;
};

/// The colour of each of a platter's four doughnuts, "随机" or one of the colours offered.
class EditerDoughnutColorAlert : public EditerAlertBase {
public:
    static EditerDoughnutColorAlert* createWithCfg(DoughnutPlatterDataCfg* platter,
                                                   const std::vector<ColorValue>& colors) {
        return build<EditerDoughnutColorAlert>(platter, colors);
    }
    EditerDoughnutColorAlert() : EditerAlertBase({0.9f, 0.5f}) {}
    bool init(DoughnutPlatterDataCfg* platter, const std::vector<ColorValue>& colors);

    virtual DoughnutPlatterDataCfg* getDoughnutPlatterDataCfg() const { return doughnutPlatterDataCfg; }
    using EditerAlertBase::setColor;
    void setColor(MenuItem* sender);

private:
    Retained<DoughnutPlatterDataCfg> doughnutPlatterDataCfg;
};

}  // namespace plumvale
