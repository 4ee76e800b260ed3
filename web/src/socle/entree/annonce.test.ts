// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import {
  type AbonneAnnonce,
  garderLaSocieteTrouvee,
  oublierLaSocieteTrouvee,
  phraseDeLaSocieteTrouvee,
  societeTrouvee,
  sousTitreDeLEntree,
} from './annonce';

const annonce = (marketeur: boolean, transport: boolean, station: boolean): AbonneAnnonce => ({
  nom: 'Keroval',
  modules: { marketeur, transport, station },
});

describe('the announced company', () => {
  it('prefixes the place with the single module other than the marketer, in lower case', () => {
    const cas: Array<[AbonneAnnonce | null, string, string]> = [
      [null, 'Poste du bureau', 'Poste du bureau'],
      [annonce(true, false, false), 'Poste du bureau', 'Poste du bureau'],
      [annonce(true, true, false), 'Téléphone', 'Téléphone'],
      [annonce(false, true, false), 'Poste du bureau', 'Transport · poste du bureau'],
      [annonce(false, true, false), 'Téléphone', 'Transport · téléphone'],
      [annonce(false, false, true), 'Poste du bureau', 'Station · poste du bureau'],
      [annonce(false, true, true), 'Poste du bureau', 'Poste du bureau'],
    ];
    for (const [abonne, lieu, attendu] of cas) expect(sousTitreDeLEntree(abonne, lieu), attendu).toBe(attendu);
  });

  it('names the modules of the company found', () => {
    expect(phraseDeLaSocieteTrouvee(annonce(true, true, false))).toBe('Société trouvée : Keroval, marketeur et transport');
    expect(phraseDeLaSocieteTrouvee(annonce(false, true, false))).toBe('Société trouvée : Keroval, transport');
    expect(phraseDeLaSocieteTrouvee(annonce(true, false, true))).toBe('Société trouvée : Keroval, marketeur');
  });

  it('keeps the company found for the tab, and reads nothing from a text that is not one', () => {
    garderLaSocieteTrouvee(annonce(true, true, false));
    expect(societeTrouvee()).toEqual(annonce(true, true, false));
    oublierLaSocieteTrouvee();
    expect(societeTrouvee()).toBeNull();
    for (const texte of ['{', 'null', '{"nom":3}', '{"nom":"K"}']) {
      sessionStorage.setItem('am.societe-trouvee', texte);
      expect(societeTrouvee(), texte).toBeNull();
    }
  });
});
