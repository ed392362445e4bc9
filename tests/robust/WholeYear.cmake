# Read by CTest after the tests are discovered. The year of play is played in seasons, a case each, which CTest runs in
# turn (a fixture each), each going on from the player and the books that the one before kept in a folder of the build,
# relative to the tests' working folder. With PLUMVALE_YEAR_DAYS in the environment, the year plays that many days (CI
# plays 365). The seasons are launches one after another on one core: each starts as soon as it may, so that the other
# tests run beside them.
set(seasons_folder "PLUMVALE_YEAR_SEASONS=set:year-of-play")
if(DEFINED ENV{PLUMVALE_YEAR_DAYS})
    list(APPEND seasons_folder "SOAK_YEAR_DAYS=set:$ENV{PLUMVALE_YEAR_DAYS}")
endif()
set(season_before)
foreach(test IN LISTS robust-tests_TESTS)
    if(test MATCHES "^robust/Seasons/YearOfPlay\\.")
        set_tests_properties("${test}" PROPERTIES ENVIRONMENT_MODIFICATION "${seasons_folder}" COST 100000
                             FIXTURES_SETUP "${test}")
        if(season_before)
            set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "${season_before}")
        endif()
        set(season_before "${test}")
    endif()
endforeach()
