// The form "Nouvelle charge": kind, label, amount, what it attaches to (a month with its monthly offer, a
// delivery, or a sommier with its date), the panel that confirms or says the failure, and the save by
// Ctrl+Enter or the button. The notes to attach to are read only once "Une livraison" is chosen.
import { type FormEvent, type ReactNode, useEffect } from 'react';
import { Note } from '../../design';
import { type EcranDesCharges, GENRES_CHARGE, LIBELLE_GENRE_CHARGE, LIBELLE_RATTACHEMENT, rattachementsPossibles } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { Touches, useFormulaireAuClavier } from '../../socle/formulaires';
import { useAbonne } from '../lectures/reglages';
import { lectureDesBonsARattacher } from './lectures';
import {
  CE_QUE_VOUS_AVEZ_PAYE,
  CHAQUE_MOIS,
  DATE,
  ENREGISTRER_LA_CHARGE,
  LA_CHARGE_COMPTE_DANS_LE_MOIS,
  LIBELLE,
  LIVRAISON,
  MOIS,
  MONTANT,
  NOUVELLE_CHARGE,
  RATTACHER_A,
  SOMMIER,
  TYPE,
  UN_SALAIRE_SE_RATTACHE,
} from './textes';
import type { ChampDeLaCharge, useSaisieCharge } from './useSaisieCharge';

export type SaisieCharge = ReturnType<typeof useSaisieCharge>;

interface ProprietesFormulaire {
  saisie: SaisieCharge;
  ecran: EcranDesCharges;
  /** Where "Corriger" brings the view. */
  ancre: (element: HTMLElement | null) => void;
  /** After a save: the new charge's id. */
  surEnregistree: (id: string) => Promise<void> | void;
}

function Champ(props: { id: string; libelle: string; erreur?: string; aide?: ReactNode; children: ReactNode }) {
  return (
    <div className="f">
      <label htmlFor={props.id}>{props.libelle}</label>
      {props.children}
      {props.erreur ? (
        <div className="help er" role="alert" id={`${props.id}-ligne`}>
          {props.erreur}
        </div>
      ) : (
        props.aide && (
          <div className="help" id={`${props.id}-ligne`}>
            {props.aide}
          </div>
        )
      )}
    </div>
  );
}

export function FormulaireCharge({ saisie, ecran, ancre, surEnregistree }: ProprietesFormulaire) {
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const { valeurs, changer, erreurs } = saisie;
  const erreur = (champ: ChampDeLaCharge) => erreurs[champ];
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void saisie.sauver(surEnregistree);
  };
  const sommier = valeurs.sommierId || ecran.sommiersDuFormulaire[0]?.valeur || '';
  return (
    <form ref={formulaire} className="card formulaire-charge" onSubmit={enregistrer} noValidate aria-label={NOUVELLE_CHARGE}>
      <h2 ref={ancre} tabIndex={-1}>
        {NOUVELLE_CHARGE}
      </h2>
      {saisie.annonce && (
        <div role={saisie.annonce.ton === 'ok' ? 'status' : 'alert'}>
          <Note ton={saisie.annonce.ton} icone={saisie.annonce.ton === 'ok' ? 'coche' : 'alerte'}>
            {saisie.annonce.texte}
          </Note>
        </div>
      )}
      <Champ id="charge-genre" libelle={TYPE} erreur={erreur('genre')}>
        <div id="charge-genre" className="seg" role="group" aria-label={TYPE}>
          {GENRES_CHARGE.map((genre) => (
            <button key={genre} type="button" aria-pressed={valeurs.genre === genre} onClick={() => changer('genre', genre)}>
              {LIBELLE_GENRE_CHARGE[genre]}
            </button>
          ))}
        </div>
      </Champ>
      <Champ id="charge-libelle" libelle={LIBELLE} erreur={erreur('libelle')}>
        <input
          id="charge-libelle"
          className="fi"
          placeholder={CE_QUE_VOUS_AVEZ_PAYE}
          value={valeurs.libelle}
          onChange={(e) => changer('libelle', e.target.value)}
          aria-invalid={erreur('libelle') ? true : undefined}
        />
      </Champ>
      <Champ id="charge-montant" libelle={MONTANT} erreur={erreur('montant')}>
        <div className="u">
          <input
            id="charge-montant"
            className={erreur('montant') ? 'fi num err' : 'fi num'}
            inputMode="numeric"
            placeholder="0"
            value={valeurs.montant}
            onChange={(e) => changer('montant', e.target.value)}
            aria-invalid={erreur('montant') ? true : undefined}
          />
          <span>GNF</span>
        </div>
      </Champ>
      <Champ id="charge-rattachement" libelle={RATTACHER_A} erreur={erreur('rattachement')}>
        <div id="charge-rattachement" className="seg" role="group" aria-label={RATTACHER_A}>
          {rattachementsPossibles(valeurs.genre).map((r) => (
            <button key={r} type="button" aria-pressed={valeurs.rattachement === r} onClick={() => changer('rattachement', r)}>
              {LIBELLE_RATTACHEMENT[r]}
            </button>
          ))}
        </div>
      </Champ>
      {valeurs.rattachement === 'mois' && (
        <>
          <Champ id="charge-mois" libelle={MOIS} erreur={erreur('mois')}>
            <select id="charge-mois" className="fi" value={valeurs.mois} onChange={(e) => changer('mois', e.target.value)}>
              {ecran.moisDuFormulaire.map((m) => (
                <option key={m.valeur} value={m.valeur}>
                  {m.libelle}
                </option>
              ))}
            </select>
          </Champ>
          <label className="chk">
            <input type="checkbox" checked={valeurs.chaqueMois} onChange={(e) => changer('chaqueMois', e.target.checked)} />
            {CHAQUE_MOIS}
          </label>
        </>
      )}
      {valeurs.rattachement === 'livraison' && <ChoixDeLaLivraison saisie={saisie} erreur={erreur('bon_livraison_id')} />}
      {valeurs.rattachement === 'sommier' && (
        <>
          <Champ id="charge-sommier" libelle={SOMMIER} erreur={erreur('sommier_id')}>
            <select id="charge-sommier" className="fi" value={sommier} onChange={(e) => changer('sommierId', e.target.value)}>
              {ecran.sommiersDuFormulaire.map((s) => (
                <option key={s.valeur} value={s.valeur}>
                  {s.libelle}
                </option>
              ))}
            </select>
          </Champ>
          <Champ id="charge-date" libelle={DATE} erreur={erreur('date_charge')}>
            <input id="charge-date" className="fi" data-date value={valeurs.date} onChange={(e) => changer('date', e.target.value)} />
          </Champ>
        </>
      )}
      {valeurs.rattachement !== 'sommier' && erreur('date_charge') && (
        <div className="help er" role="alert">
          {erreur('date_charge')}
        </div>
      )}
      {saisie.generale && (
        <div className="help er" role="alert">
          {saisie.generale}
        </div>
      )}
      <div className="barre-du-formulaire-charge">
        <Touches echap={false} />
        <button type="submit" className="btn p" disabled={saisie.enCours}>
          {ENREGISTRER_LA_CHARGE}
        </button>
      </div>
      <p className="sous">{UN_SALAIRE_SE_RATTACHE}</p>
    </form>
  );
}

/** The numbered notes, read once this choice shows; the first is chosen while none is. */
function ChoixDeLaLivraison({ saisie, erreur }: { saisie: SaisieCharge; erreur?: string }) {
  const { valeur: bons } = useLecture(lectureDesBonsARattacher(useAbonne()));
  const { valeurs, changer } = saisie;
  const choisi = bons?.find((b) => b.valeur === valeurs.bonId) ?? bons?.[0];
  useEffect(() => {
    if (choisi && (choisi.valeur !== valeurs.bonId || choisi.jour !== valeurs.jourDuBon)) {
      changer('bonId', choisi.valeur);
      changer('jourDuBon', choisi.jour);
    }
  }, [choisi, valeurs.bonId, valeurs.jourDuBon, changer]);
  return (
    <Champ id="charge-livraison" libelle={LIVRAISON} erreur={erreur} aide={LA_CHARGE_COMPTE_DANS_LE_MOIS}>
      <select id="charge-livraison" className="fi" value={choisi?.valeur ?? ''} onChange={(e) => changer('bonId', e.target.value)}>
        {(bons ?? []).map((b) => (
          <option key={b.valeur} value={b.valeur}>
            {b.libelle}
          </option>
        ))}
      </select>
    </Champ>
  );
}
