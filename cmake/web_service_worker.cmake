# cmake -DTEMPLATE=sw.js.in -DDIRECTORY=DIR "-DFILES=a;b;..." -P web_service_worker.cmake
# Writes DIR/sw.js from the template: @FILES@ the files it keeps, @VERSION@ a hash of their contents.
# Also run by the browser test that changes a build.
set(hashes "")
set(quoted "\"./\"")
foreach(file ${FILES})
  file(SHA256 ${DIRECTORY}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${quoted})
configure_file(${TEMPLATE} ${DIRECTORY}/sw.js @ONLY)
