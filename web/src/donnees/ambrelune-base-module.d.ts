// The Emscripten factory of build/wasm/modules/ambrelune-base.js: the engine's C interface
// (localdb/api.h) and the memory-mirror file system's (wasm/miroir.h). Addresses are numbers; texts
// cross as C strings.
declare module '@modules/ambrelune-base.js' {
  export interface ModuleBase {
    _localdb_ouvrir(chemin: number): number;
    _localdb_erreur_d_ouverture(): number;
    _localdb_fermer(base: number): void;
    _localdb_ecrire(base: number, ecritures: number, contexte: number): number;
    _localdb_verifier(base: number, ecritures: number, contexte: number): number;
    _localdb_lire(base: number, sql: number, parametres: number): number;
    _localdb_tables_lues(base: number, sql: number): number;
    _localdb_pourquoi_ne_pas_supprimer(base: number, table: number, id: number): number;
    _localdb_plan_de_suppression(base: number, table: number, id: number): number;
    _localdb_recuperer_des_pages_libres(base: number): number;
    _localdb_calculer(base: number, description: number): number;
    _localdb_tables_du_calcul(base: number, description: number): number;
    _localdb_garder_les_calculs(base: number, descriptions: number): number;
    _localdb_liberer_un_peu(base: number): number;
    _localdb_lacher_les_lignes(base: number): number;
    _localdb_tables_changees(base: number): number;
    _localdb_lots_en_attente(base: number): number;
    _localdb_tables_des_envois(base: number): number;
    _localdb_prochain_lot(base: number): number;
    _localdb_terminer_lot(base: number, lot: number): number;
    _localdb_etat(base: number): number;
    _localdb_dernier_bon(base: number, emetteur: number): number;
    _localdb_commencer_descente(base: number): number;
    _localdb_recevoir(base: number, octets: number, taille: number, maintenant: number): number;
    _localdb_prochaine_remontee(base: number, emetteur: number): number;
    _localdb_remontee_repondue(base: number, lot: number, reponse: number): number;
    _miroir_restaurer(fichier: number, taille: number): number;
    _miroir_bloc(fichier: number, index: number): number;
    _miroir_taille_des_blocs(): number;
    _miroir_commits_en_attente(): number;
    _miroir_commit_taille(): number;
    _miroir_commit_nombre(): number;
    _miroir_commit_index(rang: number): number;
    _miroir_commit_octets(rang: number): number;
    _miroir_commit_retirer(): void;
    _miroir_taille(fichier: number): number;
    _miroir_bloc_lu(fichier: number, index: number): number;
    _malloc(taille: number): number;
    _free(adresse: number): void;
    UTF8ToString(adresse: number): string;
    stringToUTF8(texte: string, adresse: number, taille: number): void;
    lengthBytesUTF8(texte: string): number;
    /** The module's memory; replaced when it grows: read it again after every call. */
    HEAPU8: Uint8Array;
  }
  export interface OptionsDuModule {
    /** Instantiates the module itself: calls `recevoir` once done, and returns {} at once. */
    instantiateWasm(
      importations: WebAssembly.Imports,
      recevoir: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
    ): object;
  }
  export default function creerModuleBase(options: OptionsDuModule): Promise<ModuleBase>;
}
