// The marketer's fields: its name, office, depot, payment and counter-full price in whole francs (the
// network's estimate when the record has none). A price that does not read as a whole number stops the save.
import type { FormEvent } from 'react';
import { diviserArrondi, entierDepuisTexte, type LigneMarketeursClients } from '../../domaine';
import type { SaisieMarketeur } from '../../domaine/transport';
import { useDepotsLus } from '../../donnees/referentiels';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { Carte, Champ, Choix, ligneDuChamp } from '../../socle/formulaires';
import { useActionsClients } from './useActionsClients';
import { useFormulaireDuClient } from './useFormulaireDuClient';

const PRIX_ILLISIBLE = 'Écrivez le prix du litre en francs.';
/** The columns whose field shows a refusal; any other goes to the note above the bar. */
const CHAMPS_DU_MARKETEUR = ['nom', 'bureau', 'mode_paiement', 'prix_contre_plein'];

export function SaisieDuMarketeur({ marketeur }: { marketeur: LigneMarketeursClients | null }) {
  const { creerMarketeur, modifierMarketeur } = useActionsClients();
  const { depots } = useDepotsLus();
  const { formulaire, valeur, changer, erreurs, sauver, enTete, barre } = useFormulaireDuClient('marketeur', marketeur, () => ({
    nom: marketeur?.nom ?? '',
    bureau: marketeur?.bureau ?? '',
    depot: marketeur?.depot_id ?? '',
    mode: (marketeur?.mode_paiement === 'carburant' ? 'carburant' : 'cheque') as SaisieMarketeur['mode_paiement'],
    prix: marketeur?.prix_contre_plein == null ? '' : String(diviserArrondi(marketeur.prix_contre_plein, 100)),
  }));
  const francs = valeur.prix.trim() === '' ? null : entierDepuisTexte(valeur.prix);
  const saisie: SaisieMarketeur = {
    nom: valeur.nom,
    bureau: valeur.bureau,
    depot_id: valeur.depot || null,
    mode_paiement: valeur.mode,
    prix_contre_plein: francs === null ? null : francs * 100,
  };
  const soumettre = (evenement: FormEvent) =>
    sauver(
      evenement,
      () => (valeur.prix.trim() !== '' && francs === null ? { prix_contre_plein: PRIX_ILLISIBLE } : {}),
      async () => {
        if (!marketeur) return creerMarketeur(saisie);
        await modifierMarketeur(marketeur.id, saisie);
        return marketeur.id;
      },
      CHAMPS_DU_MARKETEUR,
      saisie.nom,
    );

  return (
    <form ref={formulaire} className="formulaire-en-blocs" onSubmit={soumettre} noValidate>
      {enTete}
      <Carte titre="Le marketeur">
        <ChampTexte id="marketeur-nom" libelle="Nom" valeur={valeur.nom} surSaisie={changer('nom')} erreur={erreurs.nom} />
        <ChampTexte id="marketeur-bureau" libelle="Bureau" placeholder="Conakry, Kaloum" valeur={valeur.bureau} surSaisie={changer('bureau')} erreur={erreurs.bureau} />
        <Champ id="marketeur-depot" libelle="Dépôt">
          <select id="marketeur-depot" className="fi" value={valeur.depot} onChange={(e) => changer('depot')(e.target.value)}>
            <option value="">Aucun</option>
            {depots.map((d) => (
              <option key={d.id} value={d.id}>
                {d.nom}
              </option>
            ))}
          </select>
        </Champ>
        <Choix<SaisieMarketeur['mode_paiement']>
          id="marketeur-mode"
          libelle="Mode de paiement"
          options={[
            { valeur: 'cheque', libelle: 'Par chèque' },
            { valeur: 'carburant', libelle: 'En carburant' },
          ]}
          valeur={valeur.mode}
          surChange={changer('mode')}
          erreur={erreurs.mode_paiement}
        />
        <Champ id="marketeur-prix" libelle="Prix du contre-plein" erreur={erreurs.prix_contre_plein}>
          <div className="u prix-au-litre">
            <input
              id="marketeur-prix"
              className={erreurs.prix_contre_plein ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              placeholder="11 700"
              value={valeur.prix}
              onChange={(e) => changer('prix')(e.target.value)}
              aria-invalid={erreurs.prix_contre_plein ? true : undefined}
              aria-describedby={erreurs.prix_contre_plein ? ligneDuChamp('marketeur-prix') : undefined}
            />
            <span>GNF le litre</span>
          </div>
        </Champ>
      </Carte>
      {barre('Enregistrer le marketeur')}
    </form>
  );
}
