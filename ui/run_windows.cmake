# The windows of a run: code viewer, console input and output, register window, rewrite dialog.
if(TARGET kobune_app)
  target_sources(kobune_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/formview.cpp            # TForm_CodeView
    ${CMAKE_CURRENT_LIST_DIR}/formview_model.cpp      # its rows and breakpoint flags
    ${CMAKE_CURRENT_LIST_DIR}/formview_delegate.cpp   # its cells and pictures
    ${CMAKE_CURRENT_LIST_DIR}/formview_scroll.cpp     # the quarter rule of BringLineIntoView
    ${CMAKE_CURRENT_LIST_DIR}/cometin.cpp             # TForm_VMIn
    ${CMAKE_CURRENT_LIST_DIR}/cometout.cpp            # TForm_VMOut
    ${CMAKE_CURRENT_LIST_DIR}/register.cpp            # TForm_VMRegister
    ${CMAKE_CURRENT_LIST_DIR}/memwrite.cpp            # TForm_MemReWrite
    ${CMAKE_CURRENT_LIST_DIR}/memwrite_notation.cpp   # its notations and key filter
    ${CMAKE_CURRENT_LIST_DIR}/run_window_placement.cpp # their first place below the main window
    ${CMAKE_CURRENT_LIST_DIR}/run_windows.cpp         # the window factory's makers
  )
  # The code viewer's two marks, drawn by us.
  qt_add_resources(kobune_ui "codeview_marks" PREFIX "/codeview" BASE ${CMAKE_CURRENT_LIST_DIR}/icons
    FILES ${CMAKE_CURRENT_LIST_DIR}/icons/codeview_breakpoint.svg
          ${CMAKE_CURRENT_LIST_DIR}/icons/codeview_next.svg)
endif()
