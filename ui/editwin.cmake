# The code editor TForm_CodeEdit with find and replace.
if(NOT TARGET kobune_app)
  return()
endif()
target_sources(kobune_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/text_search.cpp        # find and replace on the text as cp932 bytes
  ${CMAKE_CURRENT_LIST_DIR}/context_help_word.cpp  # the word at the caret and its help keyword
  ${CMAKE_CURRENT_LIST_DIR}/source_print.cpp       # lines onto printed pages
  ${CMAKE_CURRENT_LIST_DIR}/editor_text.cpp        # byte offsets and positions of the text
  ${CMAKE_CURRENT_LIST_DIR}/search_dialog.cpp      # the find and replace dialogs
  ${CMAKE_CURRENT_LIST_DIR}/editwin.cpp            # the window, keys, pop-up menu, clipboard
  ${CMAKE_CURRENT_LIST_DIR}/editwin_file.cpp       # open, save, print, insert
  ${CMAKE_CURRENT_LIST_DIR}/editwin_search.cpp     # what the dialogs' buttons do
)
target_link_libraries(kobune_ui PUBLIC Qt6::PrintSupport)
