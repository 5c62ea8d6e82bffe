# Writes the page's shell with its style sheet and scripts inlined, so that
# resonanz.html stays one file that works from anywhere, file:// included.
# Run as a script at build time:
#   cmake -DSHELL=web/shell.html -DOUTPUT=shell.html -DVERSION=1.2.3
#         -DPARTS="PAGE_CSS=web/page.css;PAGE_JS=web/page.js" -P InlinePage.cmake
# The shell names each part as @NAME@ on a line of its own inside its
# <style> or <script> element, and the version as @PROJECT_VERSION@.

file(READ "${SHELL}" page)
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
foreach(part IN LISTS PARTS)
  string(REGEX MATCH "^([A-Z_]+)=(.*)$" matched "${part}")
  if(NOT matched)
    message(FATAL_ERROR "InlinePage: '${part}' is not NAME=file")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(source "${CMAKE_MATCH_2}")
  file(READ "${source}" text)
  # The browser ends an inlined element at the first closing tag of its kind,
  # wherever it stands, even inside a string or a comment.
  string(TOLOWER "${text}" lowered)
  foreach(tag script style)
    string(FIND "${lowered}" "</${tag}" closing)
    if(NOT closing EQUAL -1)
      message(FATAL_ERROR "InlinePage: ${source} holds '</${tag}', which would end the page's element early")
    endif()
  endforeach()
  string(FIND "${page}" "@${name}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "InlinePage: the shell has no @${name}@ for ${source}")
  endif()
  string(REPLACE "@${name}@" "${text}" page "${page}")
endforeach()
string(REGEX MATCH "@[A-Z_]+@" left "${page}")
if(left)
  message(FATAL_ERROR "InlinePage: nothing fills ${left} in ${SHELL}")
endif()
file(WRITE "${OUTPUT}" "${page}")
