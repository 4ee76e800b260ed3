import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  CLES_MENTIONS,
  ErreurDuDomaine,
  GABARIT_DE_DEPART,
  bonVersEscP,
  chargerDomaine,
  essaiVersEscP,
  gabaritDe,
  mentionsDuBon,
  type LigneReglagesMarketeur,
} from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

const reglages = (gabarit: string | null) => ({ gabarit }) as LigneReglagesMarketeur;

describe('delivery-note printing, as the print screens call it', () => {
  it('renders a note as the bytes the host sends to the printer', () => {
    const mentions = mentionsDuBon({
      numeroComplet: 'KVR/26/036',
      date_bon: '2026-11-09',
      client_nom: 'Bah',
      station_nom: null,
      destination_nom: 'Kindia',
      depot_nom: 'Conakry',
      transporteur_nom: 'TK',
      immatriculation: null,
      chauffeur_nom: null,
      chauffeur_telephone: null,
      produit_nom: 'Gasoil',
      quantite_litres: 30000,
      regime_nom: 'Réseau',
      regime_code: null,
    });
    expect(Object.keys(mentions)).toEqual(CLES_MENTIONS);
    const octets = bonVersEscP(mentions, GABARIT_DE_DEPART);
    expect(octets).toBeInstanceOf(Uint8Array);
    expect([...octets.slice(0, 13)]).toEqual([0x1b, 0x40, 0x1b, 0x43, 0, 12, 0x1b, 0x4d, 0x1b, 0x74, 2, 0x1b, 0x47]);
    expect(octets.at(-1)).toBe(0x0c);
    expect(essaiVersEscP(GABARIT_DE_DEPART, { horizontal: 0, vertical: 0 }).length).toBeGreaterThan(octets.length);
  });

  it('takes the starting template without a stored one, and refuses to print with an unreadable one', () => {
    expect(gabaritDe(null)).toEqual(GABARIT_DE_DEPART);
    expect(gabaritDe(reglages(null)).elements).toHaveLength(12);
    expect(() => gabaritDe(reglages('{"elements":[]}'))).toThrow(ErreurDuDomaine);
  });
});
