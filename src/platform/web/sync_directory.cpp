#include "data/sync_directory.h"

#include <emscripten.h>

namespace {

// Module.persistFiles (page/program_api.js) writes the page's files to IndexedDB and resolves when the
// transaction is done: 0, 101 for a full storage (a short write, as for a full disk natively), 5 (an
// input/output error) for any other failure.
EM_ASYNC_JS(int, web_persist_files, (), { return await Module.persistFiles(); });
// Module.refreshFiles loads into /play what other tabs stored since this page loaded or last looked.
EM_ASYNC_JS(void, web_refresh_files, (), { await Module.refreshFiles(); });

}  // namespace

int SyncDirectory(const std::string& /*directory*/) {
  return web_persist_files();
}

void RefreshDirectory() {
  web_refresh_files();
}
