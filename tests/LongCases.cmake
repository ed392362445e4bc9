# Read by CTest after the tests are discovered. The cases that run longest start first, the longest of all first, so
# that a run without the timings of an earlier one, as in a fresh checkout, does not end on one of them with most cores
# idle. Each pattern's figure is about the seconds that its longest case takes under the address checks on a loaded
# machine; the journeys and the kills that no pattern names start before the quick tests (COST 100 in CMakeLists.txt),
# and the seasons of the year of play before all (robust/WholeYear.cmake, read after this). A case that others wait
# for, as the new player's ten days that the kills go on from, comes first. Once CTest has timed a run in a build
# folder, its own timings take their place.
set(long_cases
    "^robust/Halves/NewPlayerKillsJourney\\." 70
    "^robust/Fortnights/" 60
    "^robust/Of/PowerCuts\\..*/(PackWinAndChest|PiggyBankWinAndChest)_" 50
    "^fit/PictureSets\\." 60
    "^fit/Shapes/EveryScreenFits\\..*GalleryFront$" 40
    "^robust/Of/(PowerCuts|Kills|StepCuts)\\..*/(PinataPartySmashesAndBat|PackWinAndChest|WinCountedByEveryFeature|PiggyBankDiscount)_" 35
    "^robust/Saves/EveryField\\." 30
    "^fit/Shapes/(HubLevels|DialogStates|Offline|WeeksFirstHour|PicturesFit)\\." 30
    "^fit/Shapes/EveryScreenFits\\..*(FeatureStates|SaleEndings)$" 30
    "^robust/Shares/NewPlayerKills\\." 30
    "^merge-ui/Languages/ItemStripInEveryLanguage\\." 30
    "^host/MapJourney\\." 30
    "^merge-ui/MergeSceneTest\\.TheRemoveAndSellButtons" 30
    "^liveops-ui/Windows/(RaceWindowTest|MissionsWindowTest)\\." 22
    "^liveops-ui/StarChallengeTest\\.TheDialogFits" 15
    "^fit/Shapes/EveryScreenFits\\." 20
    "^host/WindowTest\\.Closed" 20)

# The discovered tests of every program of this folder, as their files list them.
set(discovered)
foreach(program IN ITEMS host fit robust merge-ui liveops-ui)
    list(APPEND discovered ${${program}-tests_TESTS})
endforeach()

foreach(test IN LISTS discovered)
    set(pairs ${long_cases})
    while(pairs)
        list(POP_FRONT pairs pattern seconds)
        if(test MATCHES "${pattern}")
            # Above the journeys' and the kills' 100, in the order of their seconds.
            math(EXPR cost "100 + ${seconds}")
            set_tests_properties("${test}" PROPERTIES COST ${cost})
            break()
        endif()
    endwhile()
endforeach()
