#pragma once

namespace plumvale {

/// The tool categories of the canvas, by the number that a category button carries as its tag. Their buttons stand in
/// the order of `kCanvasCategoryOrder`, which differs from the numbers.
enum class CanvasCategory {
    Tile = 0,
    Cover = 1,
    Element1 = 2,
    Element2 = 3,
    Element3 = 4,
    Element4 = 5,
    Element5 = 6,
    Popsicle = 7,
    Lock = 8,
    Effect = 9,
    Portal = 10,
    Rule = 11,
    Path = 12,
    Gravity = 13,
    Wall = 14,
    Special = 15,
};

/// What the palettes have chosen: every value that a touch on the board reads. Each is the tag of a palette item or a
/// number from an edit box; the names are those that the palettes and the tools share. A flag of 7 means "edit the
/// default targets" where a kind has them.
struct EditerToolState {
    // Tile and cover
    int selectedTileType = 3;
    int selectedCoverType = 1;
    int coverIceValue = 1;
    int coverCarpetValue = 1;
    int coverWaterValue = 1;
    int coverCloudValue = 1;
    int coverGrassValue = 1;

    // Elements 1
    int selectedElementType1 = 0;
    int itemColor = 0;
    int pawColor = 0;
    int windmillColor = 0;
    int crateValue = 1;
    int coconutValue = 1;
    int grapeJamValue = 1;
    int cherryValue = 1;
    int itemSpawnColor = 1;
    int firecrackerDirection = 1;
    int firecrackerLevel = 1;

    // Elements 2
    int selectedElementType2 = 19;
    int bowknotValue = 1;
    int planeColor = 1;
    int planeDirection = 1;
    int planeCollectCount = 10;
    int jarColor = 7;
    int jarValue = 3;
    int vacuumDirection = 1;
    int drinkSpawnCount = 1;
    int drinkSpawnFlag = 0;
    int drinkSpawnTargetIndex = 1;
    int bucketValue = 3;
    int flowerElementType = 26;
    int flowerValue = 1;
    int pinataValue = 3;
    bool pinataEditFlag = false;
    bool pinataUseDefault = true;
    int rabbitValue = 2;

    // Elements 3
    int selectedElementType3 = 18;
    int mysteryBoxValue = 1;
    int mysteryBoxEditerType = 0;
    int mysteryBoxFlag = 0;
    int addSodaFlag = 0;
    int watchMoves = 5;
    int spoolFlag = 0;
    int boomBoxValue = 1;
    int hoseFlag = 0;
    int crackerBoxValue = 3;
    int crackerBoxStatus = 0;
    int paintFlag = 0;
    int paintColor = 1;
    int paintValue = 3;
    int paintCount = 3;
    int honeyJarValue = 1;
    int coloredBoxColor = 1;
    int coloredBoxValue = 1;

    // Elements 4
    int selectedElementType4 = 42;
    int diceColor = 0;
    int diceCount = 6;
    int fireworkBoxValue = 4;
    int fireworkBoxCount = 5;
    int mirrorValue = 3;
    int popperCount = 3;
    int popperFlag = 0;
    int doughnutFlag = 0;
    int keyValue = 2;
    int chemicalShelfFlag = 0;
    int chemicalShelfCollectCount = 6;
    int chemicalShelfPriority = 1;
    int chemicalBeakerValue = 2;
    int plantSculptureValue = 4;

    // Elements 5
    int selectedElementType5 = 54;
    int bigFishBoxValue = 1;
    int smallFishBoxValue = 0;
    int chickKnightValue = 3;

    // Effect, popsicle, lock
    int selectedEffectType = 0;
    bool addPopsicleFlag = true;
    int popsicleType = 1;
    int popsicleDirection = 1;
    int selectedLockType = 0;
    int chainValue1 = 1;
    int chainValue2 = 1;
    int iceboundValue = 1;
    int jellyValue = 1;
    int lockedIceValue = 1;
    int ufoValue = 1;
    int ufoFlag = 0;

    // Portal, path, gravity, wall
    bool addPortalFlag = true;
    bool addPathFlag = true;
    bool autoGravityFlag = true;
    int selectedGravityType = 0;
    int wallType = 0;
    int wallValue = 0;
    int wallDirection = 2;

    // Special
    int selectedSpecialType = 0;
    int blanketFlag = 0;
    int tarpFlag = 0;
    int tarpRopeValue = 1;
    int tarpRopeDirection = 1;
    int louversFlag = 0;
    bool addConveyorFlag = true;
    int movableTileFlag = 0;
    int movableTileSpeed = 1;
    int bubbleFlag = 0;
    int cofferFlag = 0;
    int cofferCollectCount = 10;

    /// The selection of an element category (2 to 6); null for any other.
    int* selectedElementType(CanvasCategory category);
    const int* selectedElementType(CanvasCategory category) const {
        return const_cast<EditerToolState*>(this)->selectedElementType(category);
    }
};

}  // namespace plumvale
