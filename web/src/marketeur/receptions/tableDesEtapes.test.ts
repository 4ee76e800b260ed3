// The lines of a supply file's steps, by state: the papers as the card words them (a request's proforma
// and guarantee, the proforma's formula, the guarantee without details), the grey steps to come with what
// they wait for, and the ship's step that shows an example once two steps are done.
import { beforeAll, describe, expect, it } from 'vitest';
import type { DossierVu, EtatEtape } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { type ContexteDesEtapes, TABLE_DES_ETAPES } from './tableDesEtapes';

beforeAll(chargerLeDomaineConstruit);

const VU = {
  dossier: { id: 'd', produit_id: 'essence', demande_id: 'R', pretention_tonnes: 500, pretention_le: '2026-10-20', validee_tonnes: 480, validee_le: '2026-10-25' },
  produit: { id: 'essence', nom: 'Essence', litres_par_tonne: 1325 },
  receptions: [],
  proforma: null,
  garantie: null,
  franchies: 2,
} as unknown as DossierVu;

const contexte = (vu: Partial<DossierVu>, autre: Partial<ContexteDesEtapes> = {}): ContexteDesEtapes => ({
  vu: { ...VU, ...vu },
  du: "d'essence",
  produits: "l'essence et le gasoil",
  francsParLitre: 10_500,
  exemple: null,
  ...autre,
});
/** The step's lines as text: title | small | value | pill | right | gesture. */
const lignes = (etape: number, etat: EtatEtape, c: ContexteDesEtapes) =>
  TABLE_DES_ETAPES[etape]![etat](c).map((l) =>
    [l.titre, l.petit, l.valeur, l.pastille?.texte ?? null, l.droite, l.geste, l.gris ? 'gris' : null].filter((p) => p !== null).join(' | '),
  );
const proforma = (numero: string | null, le: string | null, pourLaDemande: boolean) =>
  ({ id: 'p', numero, proforma_le: le, montant: 900_000_000, dossier_id: pourLaDemande ? null : 'd', demande_id: pourLaDemande ? 'R' : null }) as DossierVu['proforma'];

describe('the lines of the steps', () => {
  it.each([
    ['a claim sent', 0, 'faite', {}, {}, ['Prétention envoyée à la SONAP | le 20/10/2026 | 500 t · 662 500 L']],
    ['a validation with ships', 1, 'faite', { receptions: [{}] }, {}, ['Quantité validée | le 25/10/2026 · 1 t = 1 325 L | 480 t · 636 000 L']],
    ['a numbered proforma of the whole request', 2, 'faite', { proforma: proforma('PF-1', '2026-11-03', true) }, {}, [
      "Proforma | PF-1 du 03/11/2026, pour l'essence et le gasoil | 900 000 000 GNF",
    ]],
    ['a proforma without number: its formula', 2, 'faite', { proforma: proforma(null, null, false) }, {}, [
      'Proforma | 480 t × 1 325 × 10 500 | 900 000 000 GNF',
    ]],
    ['a guarantee with nothing to say', 3, 'faite', { garantie: { montant: 1, banque: null, obtenue_le: null, dossier_id: 'd', demande_id: null } }, {}, [
      'Garantie obtenue | montant de la proforma | Obtenue',
    ]],
    ['a guarantee of the request', 3, 'faite', { garantie: { montant: 900_000_000, banque: 'Ecobank', obtenue_le: '2026-11-04', dossier_id: null, demande_id: 'R' } }, {}, [
      "Garantie obtenue | 900 000 000 GNF, Ecobank, obtenue le 04/11/2026, pour l'essence et le gasoil | Obtenue",
    ]],
    ['a guarantee to come', 3, 'a_venir', {}, {}, ['Garantie | montant, banque, date | après la proforma | gris']],
    ['a handing missing', 4, 'manquante', {}, {}, ['Garantie remise à la SONAP | après la garantie | pas saisie | gris']],
    ['a missing paper', 1, 'manquante', {}, {}, ['Quantité validée | pas saisi | completer | gris']],
    ['the ship with an example', 5, 'a_venir', {}, { exemple: 'x' }, [
      "Le bateau, sa date et les sommiers d'essence | saisis à l'arrivée du bateau | exemple | gris",
    ]],
    ['the ship before two steps', 5, 'a_venir', { franchies: 1 }, { exemple: 'x' }, [
      "Le bateau, sa date et les sommiers d'essence | saisis à l'arrivée du bateau | à venir | gris",
    ]],
  ] as const)('%s', (_, etape, etat, vu, autre, attendues) => {
    const texte = lignes(etape, etat, contexte(vu as Partial<DossierVu>, autre)).map((l) => l.replace(/[\u202f\u00a0]/g, ' '));
    expect(texte).toEqual(attendues);
  });

  it('gives one line per ship, the first arrived first', () => {
    const receptions = [
      { id: 'r1', bateau: 'Sea Star', arrivee_le: '2026-11-02' },
      { id: 'r2', bateau: 'Cap Vert', arrivee_le: '2026-11-06' },
    ] as DossierVu['receptions'];
    expect(lignes(5, 'faite', contexte({ receptions }))).toEqual([
      'Bateau arrivé, sommiers reçus | Sea Star | 02/11/2026',
      'Autre bateau, sommiers reçus | Cap Vert | 06/11/2026',
    ]);
  });
});
