# Start-up and shutdown of the program, apart from main() so that tests can run them.
if(NOT TARGET kobune_app)
  return()
endif()
target_sources(kobune_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/kobune_run.cpp        # the lock, the windows, the event loop, the end
  ${CMAKE_CURRENT_LIST_DIR}/qt_translations.cpp   # Qt's own texts in Japanese
)
