# Read by CTest after the tests are discovered. With PLUMVALE_YEAR_DAYS in the environment, the year of play alone plays
# that many days (CI plays 365). It is a single launch after another on one core: it starts first, so that the other
# tests run beside it, and it is given the time of a loaded machine.
if(DEFINED ENV{PLUMVALE_YEAR_DAYS})
    set_tests_properties(robust/Year.OfPlayNothingCrashesHangsOrTrapsThePlayerAndTheCoinsAreAllAccountedFor PROPERTIES
                         ENVIRONMENT_MODIFICATION "SOAK_YEAR_DAYS=set:$ENV{PLUMVALE_YEAR_DAYS}" COST 100000 TIMEOUT 1800)
endif()
