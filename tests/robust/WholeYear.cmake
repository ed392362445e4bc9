# Read by CTest after the tests are discovered. The year of play is played in months, and the modes' days in
# weeks, a case each, which CTest runs in turn (each a fixture of the next), each going on from the player and the
# books that the one before kept in a folder of the build, relative to the tests' working folder. With
# PLUMVALE_YEAR_DAYS in the environment, the year plays that many days (CI plays 365). The months are launches one
# after another on one core: each starts as soon as it may, so that the other tests run beside them.

# The cases that match, in the order of their program, each going on from the one before; with a COST, and with an
# ENVIRONMENT as well as the folder.
function(play_in_turn pattern folder)
    cmake_parse_arguments(PARSE_ARGV 2 turn "" "COST" "ENVIRONMENT")
    set(environment "PLUMVALE_KEPT_YEAR=set:${folder}" ${turn_ENVIRONMENT})
    set(before)
    foreach(test IN LISTS robust-tests_TESTS)
        if(test MATCHES "${pattern}")
            set_tests_properties("${test}" PROPERTIES ENVIRONMENT_MODIFICATION "${environment}" FIXTURES_SETUP "${test}")
            if(before)
                set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "${before}")
            endif()
            if(turn_COST)
                set_tests_properties("${test}" PROPERTIES COST ${turn_COST})
            endif()
            set(before "${test}")
        endif()
    endforeach()
endfunction()

set(year_days)
if(DEFINED ENV{PLUMVALE_YEAR_DAYS})
    set(year_days "SOAK_YEAR_DAYS=set:$ENV{PLUMVALE_YEAR_DAYS}")
endif()
play_in_turn("^robust/Months/YearOfPlay\\." year-of-play COST 100000 ENVIRONMENT ${year_days})
play_in_turn("^robust/Weeks/ModesOfTheYear\\." modes-of-the-year)
