/** The version of the root VERSION file, as the web build read it. */
declare const __AMBRELUNE_VERSION__: string;
