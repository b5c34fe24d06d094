// The program's .wasm, fetched and compiled as the page's head is read (the build puts this script inline
// after the head's <link rel="preload" type="application/wasm">, which names it), so that it is ready when
// the program's script has arrived and run; program_api.js instantiates it. Compiling it only then, as
// emscripten does, kept the program's start waiting for it.
const programCode = (() => {
  const url = document.querySelector('link[rel="preload"][type="application/wasm"]').href;
  const fetchProgram = () => fetch(url, {credentials: 'same-origin'});
  const compileFetched = () => fetchProgram().then(response => {
    if (!response.ok) throw new Error(`${url} could not be fetched: ${response.status} ${response.statusText}`);
    return response.arrayBuffer();
  }).then(bytes => WebAssembly.compile(bytes));
  // Streaming needs the type application/wasm from the server; without it the bytes are compiled whole.
  const compiled = typeof WebAssembly.compileStreaming === 'function' ?
      WebAssembly.compileStreaming(fetchProgram()).catch(compileFetched) :
      compileFetched();
  compiled.catch(() => {});  // program_api.js reports the failure
  // compiled: a promise of the WebAssembly.Module.
  return {compiled};
})();
