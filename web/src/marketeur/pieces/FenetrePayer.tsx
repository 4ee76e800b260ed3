// The payment dialog of an invoice the company received, a carrier's or one of the register: the mode, the
// date and, in fuel, the litres at a price per litre with the note that served (the amount then read only),
// else the amount with the cheque's number and the bank; past `noteAuDela`, why the payment is made anyway.
// The domain reads the typed texts and says what is wrong, in field order; the caller's `payer` writes.
import { type FormEvent, type ReactNode, useState } from 'react';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import {
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  formaterParLitre,
  LIBELLE_MODE_PAIEMENT_FACTURE,
  type ModePaiementFacture,
  montantDuCarburant,
  type PaiementSaisiDansLaFenetre,
  parLitreDepuisTexte,
  problemesDuPaiementDeFacture,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { dateDepuisTexte, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { Champ, Choix } from '../../socle/formulaires/champs';
import { Dialogue } from '../../socle/formulaires/dialogue';
import { useGarde } from '../../socle/formulaires/GardeDesSaisies';
import { aujourdhui } from '../../socle/horloge';
import './pieces.css';

const PAYER = 'Payer {montant}\u00A0GNF à {beneficiaire} ?';
const MODE = 'Mode';
const DATE = 'Date';
const LITRES = 'Litres';
const PRIX_DU_LITRE = 'Prix du litre';
const MONTANT = 'Montant';
const LE_MONTANT_VAUT = 'Le montant vaut les litres au prix du litre.';
const LE_BON = 'Le bon de livraison qui a servi';
const CHOISIR_LE_BON = 'Choisir le bon de livraison';
const AUCUN_BON = 'Aucun bon de livraison ne correspond.';
const CHEQUE = 'N° de chèque';
const BANQUE = 'Banque';
const POURQUOI = 'Pourquoi vous payez malgré tout';
const NOTE_REQUISE =
  'Ce paiement dépasse le net des bons de livraison dont le bon de retour est revenu : notez pourquoi vous payez malgré tout.';
const PAS_ENREGISTRE = "Le paiement n'a pas pu être enregistré sur cet appareil. Réessayez.";
const ANNULER = 'Annuler';
const NOTER = 'Noter le paiement';

/** The columns the dialog has a field for; a refusal naming another shows at its foot. */
const CHAMPS = ['mode', 'date_paiement', 'carburant_litres', 'carburant_prix_litre', 'montant', 'carburant_bon_id', 'cheque_numero', 'banque', 'note'] as const;
type ChampDeLaFenetre = (typeof CHAMPS)[number];
const estUnChamp = (champ: string | undefined): champ is ChampDeLaFenetre => CHAMPS.includes(champ as ChampDeLaFenetre);

export interface ProprietesFenetrePayer {
  /** The prefix of its field ids. */
  id: string;
  /** The heading while no amount reads. */
  titre: string;
  /** Who is paid, named in the heading. */
  beneficiaire: string;
  explication: ReactNode;
  modes: readonly ModePaiementFacture[];
  /** Whole francs. */
  montantPropose: number;
  /** Above this amount, a note says why. */
  noteAuDela: number | null;
  bonsDuCarburant: readonly { id: string; libelle: string }[];
  /** Centimes per litre. */
  prixDuLitre: number | null;
  payer(paiement: PaiementSaisiDansLaFenetre): Promise<unknown>;
  surFermeture(): void;
}

export function FenetrePayer(p: ProprietesFenetrePayer) {
  const { enCours, enregistrer } = useEnregistrement();
  const [depart] = useState(() => ({
    mode: p.modes[0] ?? 'cheque',
    montant: p.montantPropose > 0 ? formaterEntier(p.montantPropose) : '',
    date: formaterDate(aujourdhui()),
    prix: p.prixDuLitre === null ? '' : formaterParLitre(p.prixDuLitre),
  }));
  const [mode, poserMode] = useState<ModePaiementFacture>(depart.mode);
  const [montantTape, poserMontant] = useState(depart.montant);
  const [date, poserDate] = useState(depart.date);
  const [litresTapes, poserLitres] = useState('');
  const [prixTape, poserPrix] = useState(depart.prix);
  const [bonId, poserBonId] = useState<string | null>(null);
  const [cheque, poserCheque] = useState('');
  const [banque, poserBanque] = useState('');
  const [note, poserNote] = useState('');
  const [erreur, poserErreur] = useState<{ champ: ChampDeLaFenetre | null; message: string } | null>(null);
  const garde = useGarde();
  const formulaire = useFormulaireAuClavier({ curseur: false });

  const carburant = mode === 'carburant';
  const litres = entierDepuisTexte(litresTapes);
  const prix = parLitreDepuisTexte(prixTape);
  const montant = carburant ? (litres !== null && prix !== null ? montantDuCarburant(litres, prix) : null) : entierDepuisTexte(montantTape);
  const noteDemandee = p.noteAuDela !== null && montant !== null && montant > p.noteAuDela;
  const tape =
    mode !== depart.mode ||
    montantTape !== depart.montant ||
    date !== depart.date ||
    prixTape !== depart.prix ||
    litresTapes + cheque + banque + note !== '' ||
    bonId !== null;
  const fermerEnDemandant = () => (tape ? garde.demanderAvantDeQuitter(p.surFermeture) : p.surFermeture());
  const titre =
    montant !== null && montant > 0 ? PAYER.replace('{montant}', formaterEntier(montant)).replace('{beneficiaire}', p.beneficiaire) : p.titre;

  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      const jour = dateDepuisTexte(date);
      const [probleme] = problemesDuPaiementDeFacture({
        mode,
        date: jour,
        montant,
        banque,
        chequeNumero: cheque,
        litres: carburant ? litres : null,
        prixDuLitre: carburant ? prix : null,
        bonId: carburant ? bonId : null,
      });
      if (probleme) return poserErreur({ champ: estUnChamp(probleme.champ) ? probleme.champ : null, message: probleme.message });
      if (noteDemandee && note.trim() === '') return poserErreur({ champ: 'note', message: NOTE_REQUISE });
      poserErreur(null);
      try {
        await p.payer({
          mode,
          date: jour!,
          montant: montant!,
          banque,
          chequeNumero: cheque,
          litres: carburant ? litres : null,
          prixDuLitre: carburant ? prix : null,
          bonId: carburant ? bonId : null,
          note,
        });
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) return poserErreur({ champ: null, message: PAS_ENREGISTRE });
        return poserErreur({ champ: estUnChamp(echec.refus.champ) ? echec.refus.champ : null, message: echec.raison });
      }
      p.surFermeture();
    });
  };
  const erreurDe = (champ: ChampDeLaFenetre) => (erreur?.champ === champ ? erreur.message : null);
  const ident = (nom: string) => `${p.id}-${nom}`;

  return (
    <Dialogue id={p.id} titre={titre} explication={p.explication} surFermeture={fermerEnDemandant} surVoile={p.surFermeture}>
      <form ref={formulaire} className="fenetre-payer" onSubmit={noter} noValidate>
        {p.modes.length > 1 && (
          <Choix<ModePaiementFacture>
            id={ident('mode')}
            libelle={MODE}
            options={p.modes.map((m) => ({ valeur: m, libelle: LIBELLE_MODE_PAIEMENT_FACTURE[m] }))}
            valeur={mode}
            surChange={poserMode}
            erreur={erreurDe('mode')}
          />
        )}
        <div className="fenetre-payer-champs">
          <Champ id={ident('date')} libelle={DATE} erreur={erreurDe('date_paiement')}>
            <input id={ident('date')} className="fi" data-date value={date} aria-invalid={erreurDe('date_paiement') ? true : undefined} onChange={(e) => poserDate(e.target.value)} />
          </Champ>
          {carburant ? (
            <>
              <Champ id={ident('litres')} libelle={LITRES} erreur={erreurDe('carburant_litres')}>
                <input id={ident('litres')} className="fi num" inputMode="numeric" value={litresTapes} onChange={(e) => poserLitres(e.target.value)} />
              </Champ>
              <Champ id={ident('prix')} libelle={PRIX_DU_LITRE} erreur={erreurDe('carburant_prix_litre')}>
                <input id={ident('prix')} className="fi num" inputMode="decimal" value={prixTape} onChange={(e) => poserPrix(e.target.value)} />
              </Champ>
              <Champ id={ident('montant')} libelle={MONTANT} aide={LE_MONTANT_VAUT} erreur={erreurDe('montant')}>
                <input id={ident('montant')} className="fi num" readOnly value={montant === null ? '' : formaterEntier(montant)} />
              </Champ>
              <Champ id={ident('bon')} libelle={LE_BON} erreur={erreurDe('carburant_bon_id')}>
                <SelectRecherche
                  id={ident('bon')}
                  options={p.bonsDuCarburant.map((b) => ({ valeur: b.id, libelle: b.libelle }))}
                  valeur={bonId}
                  onChange={poserBonId}
                  placeholder={CHOISIR_LE_BON}
                  vide={AUCUN_BON}
                  invalide={erreurDe('carburant_bon_id') !== null}
                />
              </Champ>
            </>
          ) : (
            <>
              <Champ id={ident('montant')} libelle={MONTANT} erreur={erreurDe('montant')}>
                <input id={ident('montant')} className="fi num" inputMode="numeric" value={montantTape} onChange={(e) => poserMontant(e.target.value)} />
              </Champ>
              {mode === 'cheque' && (
                <Champ id={ident('cheque')} libelle={CHEQUE} erreur={erreurDe('cheque_numero')}>
                  <input id={ident('cheque')} className="fi" value={cheque} onChange={(e) => poserCheque(e.target.value)} />
                </Champ>
              )}
              <Champ id={ident('banque')} libelle={BANQUE} erreur={erreurDe('banque')}>
                <input id={ident('banque')} className="fi" value={banque} onChange={(e) => poserBanque(e.target.value)} />
              </Champ>
            </>
          )}
        </div>
        {noteDemandee && (
          <Champ id={ident('note')} libelle={POURQUOI} erreur={erreurDe('note')}>
            <textarea id={ident('note')} className="fi" rows={2} value={note} onChange={(e) => poserNote(e.target.value)} />
          </Champ>
        )}
        {erreur && erreur.champ === null && (
          <div className="help er" role="alert">
            {erreur.message}
          </div>
        )}
        <div className="fenetre-payer-boutons">
          <button type="button" className="btn" autoFocus onClick={fermerEnDemandant}>
            {ANNULER}
          </button>
          <button type="submit" className="btn p" disabled={enCours}>
            {NOTER}
          </button>
        </div>
      </form>
    </Dialogue>
  );
}
