// The Emscripten factory of build/wasm/modules/ambrelune-base.js (see wasm/base.cpp and wasm/miroir.h).
declare module '@modules/ambrelune-base.js' {
  export interface ModuleBase {
    _base_appeler(nom: number, args: number): number;
    _miroir_restaurer(fichier: number, taille: number): number;
    _miroir_bloc(fichier: number, index: number): number;
    _miroir_commits_en_attente(): number;
    _miroir_commit_taille(): number;
    _miroir_commit_nombre(): number;
    _miroir_commit_index(rang: number): number;
    _miroir_commit_octets(rang: number): number;
    _miroir_commit_retirer(): void;
    _malloc(taille: number): number;
    _free(adresse: number): void;
    UTF8ToString(adresse: number): string;
    stringToUTF8(texte: string, adresse: number, taille: number): void;
    lengthBytesUTF8(texte: string): number;
    /** The module's memory; replaced when it grows: read it again after every call. */
    HEAPU8: Uint8Array;
  }
  export default function creerModuleBase(options: { wasmBinary: Uint8Array }): Promise<ModuleBase>;
}
