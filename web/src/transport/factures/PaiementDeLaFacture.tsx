// The block "Le paiement" of a haulier invoice's card: what it waits for, the settlements received (each
// cancelled with its reason by who may cancel) and, while not paid, the form of a cheque or of fuel received.
// The domain writes every sentence; the fuel amount is the litres at the typed price, through the facade.
import { type FormEvent, useState } from 'react';
import { Pastille } from '../../design';
import {
  centimesDepuisTexte,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  montantFrancs,
  type PaiementDeLaFacture as Paiement,
} from '../../domaine';
import { LIBELLE_MODE_REGLEMENT_TRANSPORT, MODES_REGLEMENT, type ModeReglementTransport } from '../../domaine/transport';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ, Choix, dateDepuisTexte, ligneDuChamp, QuestionAvecMotif, useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { SiSaisie } from '../../socle/session';
import * as M from './textes';
import { useActionsFactures } from './useActionsFactures';

/** The columns the form has a field for; a refusal naming another shows under the form. */
const CHAMPS = [
  'mode',
  'date_reglement',
  'montant',
  'cheque_numero',
  'banque',
  'carburant_litres',
  'carburant_prix_litre',
  'carburant_bon_numero',
] as const;
type ChampDuReglement = (typeof CHAMPS)[number];
const estUnChamp = (champ: string | undefined): champ is ChampDuReglement => CHAMPS.includes(champ as ChampDuReglement);
const ouNul = (texte: string) => (texte.trim() === '' ? null : texte.trim());

export function PaiementDeLaFacture({ factureId, paiement }: { factureId: string; paiement: Paiement }) {
  const { annulerReglementRecu } = useActionsFactures();
  const [aAnnuler, poserAAnnuler] = useState<{ id: string; question: string } | null>(null);
  return (
    <section className="card fiche-facture-paiement" aria-labelledby="facture-paiement-titre">
      <div className="fiche-facture-paiement-tete">
        <h2 id="facture-paiement-titre">{M.LE_PAIEMENT}</h2>
        <Pastille ton={paiement.pastille.ton}>{paiement.pastille.libelle}</Pastille>
      </div>
      {paiement.reglements.length > 0 && (
        <ul className="fiche-facture-reglements">
          {paiement.reglements.map((r) => (
            <li key={r.id}>
              {r.annule ? (
                <span>
                  <s>{r.texte}</s>
                  {r.annule}
                </span>
              ) : (
                <span>{r.texte}</span>
              )}
              {r.question && (
                <SiSaisie zone="factures" geste="annuler">
                  <button type="button" className="btn sm d" onClick={() => poserAAnnuler({ id: r.id, question: r.question! })}>
                    {M.ANNULER_LE_REGLEMENT}
                  </button>
                </SiSaisie>
              )}
            </li>
          ))}
        </ul>
      )}
      {paiement.formulaire && (
        <SiSaisie zone="factures">
          <FormulaireDuReglement factureId={factureId} depart={paiement.formulaire} />
        </SiSaisie>
      )}
      {aAnnuler && (
        <QuestionAvecMotif
          id="reglement-annuler"
          titre={aAnnuler.question}
          explication={M.REGLEMENT_REDEVIENT}
          libelleGarder={M.GARDER_LE_REGLEMENT}
          libelleConfirmer={M.ANNULER_LE_REGLEMENT}
          motifManquant={M.POURQUOI_REGLEMENT_ANNULE}
          exemple={M.EXEMPLE_REGLEMENT_ANNULE}
          confirmer={async (motif) => {
            await annulerReglementRecu(aAnnuler.id, motif);
            poserAAnnuler(null);
          }}
          surFermeture={() => poserAAnnuler(null)}
          messageDEchec={M.REGLEMENT_PAS_ANNULE}
        />
      )}
    </section>
  );
}

function FormulaireDuReglement({ factureId, depart }: { factureId: string; depart: NonNullable<Paiement['formulaire']> }) {
  const { noterReglementRecu } = useActionsFactures();
  const { enCours, enregistrer } = useEnregistrement();
  const [mode, poserMode] = useState<ModeReglementTransport>(depart.mode);
  const [montantTape, poserMontant] = useState(depart.montant);
  const [cheque, poserCheque] = useState('');
  const [banque, poserBanque] = useState('');
  const [litresTapes, poserLitres] = useState('');
  const [prixTape, poserPrix] = useState(depart.prix);
  const [bon, poserBon] = useState('');
  const [date, poserDate] = useState(() => formaterDate(aujourdhui()));
  const [erreur, poserErreur] = useState<{ champ: ChampDuReglement | null; message: string } | null>(null);

  const carburant = mode === 'carburant';
  const litres = entierDepuisTexte(litresTapes);
  const prix = centimesDepuisTexte(prixTape);
  const montantDuCarburant = litres !== null && prix !== null ? montantFrancs(litres, prix) : null;

  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(date);
    if (!jour) return poserErreur({ champ: 'date_reglement', message: DATE_ILLISIBLE });
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await noterReglementRecu(factureId, {
          mode,
          date_reglement: jour,
          montant: (carburant ? montantDuCarburant : entierDepuisTexte(montantTape)) ?? 0,
          cheque_numero: carburant ? null : ouNul(cheque),
          banque: carburant ? null : ouNul(banque),
          carburant_litres: carburant ? litres : null,
          carburant_prix_litre: carburant ? prix : null,
          carburant_bon_numero: carburant ? ouNul(bon) : null,
        });
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        return poserErreur({ champ: estUnChamp(echec.refus.champ) ? echec.refus.champ : null, message: echec.raison });
      }
      poserCheque('');
      poserBanque('');
      poserLitres('');
      poserBon('');
    });
  };
  const erreurDe = (champ: ChampDuReglement) => (erreur?.champ === champ ? erreur.message : null);
  const champ = (nom: ChampDuReglement, id: string, libelle: string, saisie: { valeur: string; poser(v: string): void }, plus: object = {}) => (
    <Champ id={id} libelle={libelle} erreur={erreurDe(nom)}>
      <input
        id={id}
        className={erreurDe(nom) ? 'fi err' : 'fi'}
        value={saisie.valeur}
        onChange={(e) => saisie.poser(e.target.value)}
        aria-invalid={erreurDe(nom) ? true : undefined}
        aria-describedby={ligneDuChamp(id)}
        {...plus}
      />
    </Champ>
  );

  return (
    <form className="fiche-facture-reglement" onSubmit={noter} noValidate>
      <Choix<ModeReglementTransport>
        id="reglement-mode"
        libelle={M.MODE}
        options={MODES_REGLEMENT.map((m) => ({ valeur: m, libelle: LIBELLE_MODE_REGLEMENT_TRANSPORT[m] }))}
        valeur={mode}
        surChange={poserMode}
        erreur={erreurDe('mode')}
      />
      <div className="fiche-facture-reglement-champs">
        {carburant ? (
          <>
            {champ('carburant_litres', 'reglement-litres', M.LITRES, { valeur: litresTapes, poser: poserLitres }, { inputMode: 'numeric' })}
            {champ('carburant_prix_litre', 'reglement-prix', M.PRIX_DU_LITRE, { valeur: prixTape, poser: poserPrix }, { inputMode: 'decimal' })}
            {champ('carburant_bon_numero', 'reglement-bon', M.BON_QUI_A_SERVI, { valeur: bon, poser: poserBon }, { placeholder: 'KVR/26/036' })}
            {champ(
              'montant',
              'reglement-montant',
              M.MONTANT,
              { valeur: montantDuCarburant === null ? '' : formaterEntier(montantDuCarburant), poser: () => undefined },
              { readOnly: true },
            )}
          </>
        ) : (
          <>
            {champ('montant', 'reglement-montant', M.MONTANT, { valeur: montantTape, poser: poserMontant }, { inputMode: 'numeric' })}
            {champ('cheque_numero', 'reglement-cheque', M.CHEQUE_N, { valeur: cheque, poser: poserCheque }, { placeholder: M.NUMERO_DU_CHEQUE })}
            {champ('banque', 'reglement-banque', M.BANQUE, { valeur: banque, poser: poserBanque }, { placeholder: M.BANQUE })}
          </>
        )}
        {champ('date_reglement', 'reglement-date', M.RECU_LE, { valeur: date, poser: poserDate }, { 'data-date': '' })}
      </div>
      <p className="help">{depart.aide}</p>
      {erreur && erreur.champ === null && (
        <p className="help er" role="alert">
          {erreur.message}
        </p>
      )}
      <button type="submit" className="btn p" disabled={enCours}>
        {carburant ? M.NOTER_LE_CARBURANT : M.NOTER_LE_CHEQUE}
      </button>
    </form>
  );
}
