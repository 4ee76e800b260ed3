// The open profile's fields: its name, one level per zone of the company's modules under their menu
// groups, and its separate gestures. Every control is disabled for a person who does not manage accounts.
import { Fragment } from 'react';
import { type GesteOffert, LIBELLE_DU_NIVEAU, NIVEAUX, type Zone } from '../../domaine';
import { Champ } from '../entree';
import type { BrouillonDeProfil } from './gestes';
import { GESTES_A_PART, NOM_DU_PROFIL, ZONE_DU_MENU, ZONE_NIVEAU } from './textes';

export type ErreursDuProfil = Partial<Record<'nom' | 'gestes' | 'generale', string>>;

export interface ProprietesDroitsDuBrouillon {
  brouillon: BrouillonDeProfil;
  zones: readonly Zone[];
  gestes: readonly GesteOffert[];
  modifiable: boolean;
  erreurs: ErreursDuProfil;
  changer(change: Partial<BrouillonDeProfil>): void;
}

export function DroitsDuBrouillon({ brouillon, zones, gestes, modifiable, erreurs, changer }: ProprietesDroitsDuBrouillon) {
  return (
    <div className="compte-formulaire">
      <Champ libelle={NOM_DU_PROFIL} valeur={brouillon.nom} surSaisie={(nom) => changer({ nom })} erreur={erreurs.nom} disabled={!modifiable} autoComplete="off" />
      <div className="profil-zones">
        <table>
          <thead>
            <tr>
              <th>{ZONE_DU_MENU}</th>
              {NIVEAUX.map((niveau) => (
                <th key={niveau}>{LIBELLE_DU_NIVEAU[niveau]}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {zones.map((zone, i) => (
              <Fragment key={zone.cle}>
                {zone.groupe !== zones[i - 1]?.groupe && (
                  <tr>
                    <td className="grp" colSpan={NIVEAUX.length + 1}>
                      {zone.groupe}
                    </td>
                  </tr>
                )}
                <tr>
                  <td>{zone.libelle}</td>
                  {NIVEAUX.map((niveau) => (
                    <td key={niveau}>
                      <label className="cible">
                        <input
                          type="radio"
                          name={`zone-${zone.cle}`}
                          aria-label={ZONE_NIVEAU.replace('{zone}', zone.libelle).replace('{niveau}', LIBELLE_DU_NIVEAU[niveau])}
                          checked={(brouillon.zones[zone.cle] ?? 'aucun') === niveau}
                          disabled={!modifiable}
                          onChange={() => changer({ zones: { ...brouillon.zones, [zone.cle]: niveau } })}
                        />
                      </label>
                    </td>
                  ))}
                </tr>
              </Fragment>
            ))}
          </tbody>
        </table>
      </div>
      <fieldset className="f profil-gestes">
        <legend>{GESTES_A_PART}</legend>
        {gestes.map(({ geste, libelle }) => (
          <label key={geste} className="chk">
            <input
              type="checkbox"
              checked={brouillon.gestes.includes(geste)}
              disabled={!modifiable}
              onChange={(evenement) =>
                changer({ gestes: evenement.target.checked ? [...brouillon.gestes, geste] : brouillon.gestes.filter((g) => g !== geste) })
              }
            />
            {libelle}
          </label>
        ))}
        {erreurs.gestes && (
          <div className="help er" role="alert">
            {erreurs.gestes}
          </div>
        )}
      </fieldset>
    </div>
  );
}
