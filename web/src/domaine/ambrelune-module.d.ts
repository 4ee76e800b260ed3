// The Emscripten factory of build/wasm/modules/ambrelune.js (see wasm/CMakeLists.txt).
declare module '@modules/ambrelune.js' {
  export interface ModuleAmbrelune {
    _ambrelune_appeler(nom: number, args: number): number;
    _ambrelune_noms(): number;
    _malloc(taille: number): number;
    _free(adresse: number): void;
    UTF8ToString(adresse: number): string;
    stringToUTF8(texte: string, adresse: number, taille: number): void;
    lengthBytesUTF8(texte: string): number;
    // Calls with a file's bytes (see wasm/page.cpp).
    _ambrelune_appeler_octets(nom: number, args: number, octets: number, taille: number): number;
    _ambrelune_octets_rendus(): number;
    _ambrelune_taille_rendue(): number;
    HEAPU8: Uint8Array;
  }
  export default function creerModuleAmbrelune(
    options: {
      /** Asked by the module at each use of the current year; null while unknown. */
      anneeDuJour: () => number | null;
    } & (
      | { wasmBinary: Uint8Array }
      | {
          /** Instantiates the module itself: calls `recevoir` once done, and returns {} at once. */
          instantiateWasm(
            importations: WebAssembly.Imports,
            recevoir: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
          ): object;
        }
    ),
  ): Promise<ModuleAmbrelune>;
}
