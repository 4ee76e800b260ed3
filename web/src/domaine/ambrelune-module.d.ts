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
  }
  export default function creerModuleAmbrelune(options: {
    wasmBinary: Uint8Array;
    /** Asked by the module at each use of the current year; null while unknown. */
    anneeDuJour: () => number | null;
  }): Promise<ModuleAmbrelune>;
}
