import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import { chargerDomaine } from './module';
import {
  LIBELLE_DU_NIVEAU,
  defautDuNouveauMotDePasse,
  droitsDuProfil,
  memeValeur,
  niveauDe,
  planDeSuppression,
  pourquoiNePasSupprimer,
  profilsFournis,
  rejouer,
  resumeDuProfil,
  zonesDe,
} from './index';

beforeAll(async () => {
  await chargerDomaine(readFileSync(new URL('../../../build/wasm/modules/ambrelune.wasm', import.meta.url)));
});

describe('the rights facade', () => {
  it('reads and summarises profiles with the C++ rules', () => {
    const modules = { marketeur: true, transport: false };
    const comptable = profilsFournis(modules).find((p) => p.fourni === 'comptable')!;
    const ligne = {
      fourni: comptable.fourni,
      zones: JSON.stringify(comptable.droits.zones),
      gestes: JSON.stringify(comptable.droits.gestes),
    };
    expect(resumeDuProfil(ligne, modules)).toBe(comptable.description);
    expect(niveauDe(droitsDuProfil(ligne), 'charges')).toBe('saisie');
    expect(niveauDe(droitsDuProfil(ligne), 'voyages')).toBe('aucun');
    expect(zonesDe(modules)).toHaveLength(17);
    expect(LIBELLE_DU_NIVEAU.lecture).toBe('Lecture');
  });

  it('gives a form fault as data', () => {
    expect(defautDuNouveauMotDePasse('ancien', 'court', 'court')?.champ).toBe('nouveau');
    expect(defautDuNouveauMotDePasse('ancien-mdp', 'nouveau-mdp', 'nouveau-mdp')).toBeNull();
  });

  it('replays a write against the rows given and answers a refusal as data', () => {
    const contexte = {
      abonneId: 'a0000000-0000-4000-8000-000000000001',
      utilisateurId: null,
      appareilId: null,
      emetteur: false,
      maintenant: '2026-11-09T10:52:00Z',
    };
    const id = '00000000-0000-4000-8000-000000000001';
    const ecriture = { table: 'envois_refuses', operation: 'PATCH' as const, id, donnees: { code: 'autre' } };
    const refuse = rejouer(ecriture, contexte, {
      envois_refuses: [{ id, abonne_id: contexte.abonneId, code: 'nom_pris' }],
    });
    expect(refuse).toMatchObject({ accepte: false, refus: { code: 'refus_fige' } });
    expect(rejouer({ ...ecriture, donnees: { code: 'nom_pris' } }, contexte, {
      envois_refuses: [{ id, abonne_id: contexte.abonneId, code: 'nom_pris' }],
    })).toEqual({ accepte: true, donnees: { code: 'nom_pris' }, alertes: [], creation: false });
    expect(memeValeur('2026-11-09T10:52:00Z', '2026-11-09 10:52:00+00')).toBe(true);
    expect(memeValeur(undefined, null)).toBe(true);
  });

  it('plans the deletion of a record, or says why it stays', () => {
    const abonne_id = 'a0000000-0000-4000-8000-000000000001';
    const client = '00000000-0000-4000-8000-000000000001';
    const station = '00000000-0000-4000-8000-000000000002';
    const lignes = { clients: [{ id: client, abonne_id }], stations_client: [{ id: station, abonne_id, client_id: client }] };
    expect(pourquoiNePasSupprimer(lignes, 'clients', client)).toBeNull();
    expect(planDeSuppression(lignes, 'clients', client)).toEqual({
      ecritures: [
        { table: 'stations_client', operation: 'DELETE', id: station, donnees: null },
        { table: 'clients', operation: 'DELETE', id: client, donnees: null },
      ],
    });
    const bon = { id: '00000000-0000-4000-8000-000000000003', abonne_id, client_id: client };
    expect(planDeSuppression({ ...lignes, bons_livraison: [bon] }, 'clients', client)).toEqual({
      bloque: 'Ce client porte 1 bon de livraison : désactivez-le.',
    });
  });
});
