# What a player gets: the game in bin/ and, in share/hollowgrin/, the data and what the build made of it, where the game
# looks for them from its own folder. The driver, the other tools and the tests stay in the build folder.
install(TARGETS hollowgrin RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${HG_BUILT_DATA} DESTINATION share/hollowgrin)
