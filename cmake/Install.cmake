# Installed layout mirrors the build tree's stage folder:
#   <prefix>/lib/zellomar/bin/zellomar
#   <prefix>/lib/zellomar/Resources/data/...
# plus a launcher link <prefix>/bin/zellomar, a desktop entry and an icon.
include(GNUInstallDirs)
set(ZM_INSTALL_ROOT ${CMAKE_INSTALL_LIBDIR}/zellomar)
install(TARGETS zellomar RUNTIME DESTINATION ${ZM_INSTALL_ROOT}/bin)
install(DIRECTORY ${ZM_RESOURCES_DIR}/ DESTINATION ${ZM_INSTALL_ROOT}/Resources)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${ZM_INSTALL_ROOT}/bin/zellomar\"
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zellomar\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zellomar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZM_RESOURCES_DIR}/icon/zellomar.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
