// A request to SONAP: the tonnes of petrol and diesel asked, to the kilo, and the day it was sent. Saving
// opens one supply file per product typed and lands on the first one's card with a confirmation.
import { type FormEvent, useState } from 'react';
import { useNavigate } from 'react-router';
import {
  DATE_ILLISIBLE,
  duProduit,
  enumeration,
  ESSENCE,
  formaterDate,
  formaterEntier,
  formaterTonnes,
  GASOIL,
  lireTonnes,
  litresDesTonnes,
  type ProduitDemande,
  tonnesValides,
} from '../../domaine';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { avecConfirmation, dateDepuisTexte, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte, Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { echecDeLEnregistrement, type RefusSousUnChamp } from '../../socle/formulaires/echec';
import { useProduits } from '../lectures/referentiels';
import { useActionsReceptions } from './gestes';
import {
  AUCUN_PRODUIT_DEMANDE,
  DEMANDE_ENREGISTREE,
  DEMANDE_PAS_ENREGISTREE,
  ENREGISTRER_LA_DEMANDE,
  ENVOYEE_LE,
  JJ_MM_AAAA,
  LA_DEMANDE,
  LITRES_DEMANDES,
  NOUVELLE_DEMANDE,
  PART_DEMANDEE,
  QUANTITE_DEMANDEE_INVALIDE,
  RECEPTIONS,
  TONNES_DEMANDEES,
  UN_DOSSIER_PAR_PRODUIT,
  UNE_TONNE_DU_PRODUIT,
} from './textes';

/** The column of the day sent, the one field of the form a refusal of the database may name. */
const ENVOYEE = 'pretention_le';

type ProduitOffert = { id: string; nom: string | null; litres_par_tonne: number };

export function NouvelleDemande() {
  const { produits, pret } = useProduits();
  if (!pret) return null;
  return <Saisie produits={produits.filter((p) => p.id === ESSENCE || p.id === GASOIL)} />;
}

function Saisie({ produits }: { produits: ProduitOffert[] }) {
  const naviguer = useNavigate();
  const { creerDemande } = useActionsReceptions();
  const { enCours, enregistrer } = useEnregistrement();
  const [tonnes, poserTonnes] = useState<Record<string, string>>({});
  const [le, poserLe] = useState(() => formaterDate(aujourdhui()));
  const [refus, poserRefus] = useState<RefusSousUnChamp | null>(null);
  const [generale, poserGenerale] = useState<string | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(M.receptions) });
  const duDuProduit = duProduit(produits.map((p) => ({ produitId: p.id, nom: p.nom })));

  const refuser = (champ: string, raison: string) => {
    poserRefus({ champ, raison });
    poserGenerale(null);
  };
  const surEnvoi = (evenement: FormEvent) => {
    evenement.preventDefault();
    const demandes: (ProduitDemande & { du: string })[] = [];
    for (const [rang, produit] of produits.entries()) {
      const lues = lireTonnes(tonnes[produit.id] ?? '');
      if (lues === null) continue;
      if (!tonnesValides(lues)) return refuser(produit.id, QUANTITE_DEMANDEE_INVALIDE);
      demandes.push({ produitId: produit.id, tonnes: lues, du: duDuProduit[rang]! });
    }
    if (demandes.length === 0) return refuser(produits[0]?.id ?? '', AUCUN_PRODUIT_DEMANDE);
    const jour = le.trim() === '' ? null : dateDepuisTexte(le);
    if (le.trim() !== '' && jour === null) return refuser(ENVOYEE, DATE_ILLISIBLE);
    poserRefus(null);
    poserGenerale(null);
    void enregistrer(async () => {
      try {
        const ids = await creerDemande(
          demandes.map(({ produitId, tonnes: t }) => ({ produitId, tonnes: t })),
          jour,
        );
        const parts = demandes.map((d) => PART_DEMANDEE.replace('{t}', formaterTonnes(d.tonnes)).replace('{du produit}', d.du));
        naviguer(M.reception(ids[0]!), { state: avecConfirmation({ phrase: DEMANDE_ENREGISTREE.replace('{parts}', enumeration(parts)) }) });
      } catch (echec) {
        const suite = echecDeLEnregistrement(echec, [ENVOYEE], DEMANDE_PAS_ENREGISTREE);
        poserRefus(suite.refus);
        poserGenerale(suite.generale);
      }
    });
  };

  return (
    <form ref={formulaire} className="formulaire-client" onSubmit={surEnvoi} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: RECEPTIONS, vers: M.receptions }, { libelle: NOUVELLE_DEMANDE }]}
        titre={NOUVELLE_DEMANDE}
        introduction={UN_DOSSIER_PAR_PRODUIT}
      />
      <Carte titre={LA_DEMANDE}>
        {produits.map((produit, rang) => (
          <ChampDesTonnes
            key={produit.id}
            produit={produit}
            du={duDuProduit[rang]!}
            valeur={tonnes[produit.id] ?? ''}
            surSaisie={(texte) => poserTonnes({ ...tonnes, [produit.id]: texte })}
            erreur={refus?.champ === produit.id ? refus.raison : null}
          />
        ))}
        <ChampTexte
          id="demande-le"
          libelle={ENVOYEE_LE}
          placeholder={JJ_MM_AAAA}
          data-date=""
          valeur={le}
          surSaisie={poserLe}
          erreur={refus?.champ === ENVOYEE ? refus.raison : null}
        />
      </Carte>
      <BarreDuFormulaire
        erreur={generale}
        annuler={() => naviguer(M.receptions)}
        enregistrer={ENREGISTRER_LA_DEMANDE}
        enCours={enCours}
        chevron
      />
    </form>
  );
}

interface ProprietesChampDesTonnes {
  produit: ProduitOffert;
  /** "d'essence", "de gasoil". */
  du: string;
  valeur: string;
  surSaisie(texte: string): void;
  erreur: string | null;
}

function ChampDesTonnes({ produit, du, valeur, surSaisie, erreur }: ProprietesChampDesTonnes) {
  const id = `demande-${produit.id}`;
  const lues = lireTonnes(valeur);
  const litres = lues !== null && tonnesValides(lues) ? formaterEntier(litresDesTonnes(lues, produit.litres_par_tonne)) : null;
  const aide =
    UNE_TONNE_DU_PRODUIT.replace('{du produit}', du).replace('{n}', formaterEntier(produit.litres_par_tonne)) +
    (litres === null ? '' : LITRES_DEMANDES.replace('{litres}', litres));
  return (
    <Champ id={id} libelle={TONNES_DEMANDEES.replace('{du produit}', du)} aide={aide} erreur={erreur}>
      <div className="u">
        <input
          id={id}
          className={erreur ? 'fi num err' : 'fi num'}
          inputMode="decimal"
          placeholder="0"
          value={valeur}
          onChange={(e) => surSaisie(e.target.value)}
          aria-invalid={erreur ? true : undefined}
          aria-describedby={ligneDuChamp(id)}
        />
        <span>t</span>
      </div>
    </Champ>
  );
}
