// The columns of a trip a computation reads.
import type { LigneVoyages } from '../catalogue';

export type ColonnesDuVoyage<K extends keyof LigneVoyages> = Pick<LigneVoyages, K>;
