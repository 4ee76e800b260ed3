// The desktop host's command bridge. The host injects it into every page it serves as
// `window.__AMBRELUNE_HOTE__`; its presence is how the page knows it runs inside the host.

/** Runs one of the host's commands; resolves with its JSON answer, rejects with its error text. */
export type InvokeDeLHote = (commande: string, args?: Record<string, unknown>) => Promise<unknown>;

declare global {
  var __AMBRELUNE_HOTE__: { invoke: InvokeDeLHote } | undefined;
}

/** The host's `invoke`, or undefined outside the host. */
export function invokeDeLHote(): InvokeDeLHote | undefined {
  const pont = globalThis.__AMBRELUNE_HOTE__;
  return typeof pont?.invoke === 'function' ? (commande, args) => pont.invoke(commande, args) : undefined;
}
