/**
 * The worker's module itself failed (out of memory, its stack exhausted, a fault of WebAssembly) rather
 * than answering an error: its memory can no longer be trusted, and a new module has to read the stored
 * file back (BaseOuverte.repartir).
 */
export class ModuleCasse extends Error {
  override name = 'ModuleCasse';
}
