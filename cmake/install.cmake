# cmake --install: the game, its generated pictures and sounds, and what a desktop needs to list
# it (desktop entry, icon, metainfo). The game finds share/pelmira from its own bin/ folder, so
# the prefix can be anywhere and can be moved.
include(GNUInstallDirs)
set(PELMIRA_APP_ID "com.example.Pelmira")

install(TARGETS pelmira RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PELMIRA_RESOURCE_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/pelmira")
install(FILES "${CMAKE_SOURCE_DIR}/data/${PELMIRA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/data/${PELMIRA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PELMIRA_ICON_FILE}" RENAME "${PELMIRA_APP_ID}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
