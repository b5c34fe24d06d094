#include "data/sync_directory.h"

#include <emscripten.h>

namespace {

// Writes the page's files to IndexedDB and waits until the transaction is done. A full storage is a short
// write (101) as a full disk is natively; any other failure an input/output error (5).
EM_ASYNC_JS(int, web_persist_files, (), {
  return await new Promise(resolve = > {
    FS.syncfs(
        false, error = > {
          if (!error) {
            resolve(0);
            return;
          }
          console.error('Saving the files in the browser failed:', error);
          resolve(error.name == = 'QuotaExceededError' ? 101 : 5);
        });
  });
});

}  // namespace

int SyncDirectory(const std::string& /*directory*/) {
  return web_persist_files();
}
