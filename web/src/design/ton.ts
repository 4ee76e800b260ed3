/** The five state tones: succeeded, to watch, at fault, neutral, in progress. A tone always comes with a word. */
export type Ton = 'ok' | 'al' | 'er' | 'at' | 'pe';
