/** The version of the root VERSION file, as the web build read it. */
declare const __AMBRELUNE_VERSION__: string;

/** The installation's build-time settings (src/socle/configuration.ts); unset means empty. */
interface ImportMetaEnv {
  readonly CFG_AM_SERVEUR_MODELE?: string;
  readonly CFG_AM_SERVEUR?: string;
  readonly CFG_AM_VERROU_MINUTES?: string;
  readonly CFG_AM_SUPPORT_TELEPHONE?: string;
}
