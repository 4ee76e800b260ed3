// The profiles as choice tiles, each with its name and the line that sums up its rights; one is chosen.
// Shared by the new-user screen and the users card's profile question.
import { resumeDuProfil } from '../../domaine';
import { type Profil, useModulesDuProfil } from './lectures';

export interface ProprietesChoixDeProfil {
  /** The group's accessible name. */
  nom: string;
  profils: readonly Profil[];
  choisi: string | null;
  surChoix(id: string): void;
  desactive?: boolean;
}

export function ChoixDeProfil({ nom, profils, choisi, surChoix, desactive = false }: ProprietesChoixDeProfil) {
  const modules = useModulesDuProfil();
  return (
    <div className="choix-profil" role="radiogroup" aria-label={nom}>
      {profils.map((profil) => (
        <label key={profil.id} className="dz">
          <strong>
            <input
              type="radio"
              name={nom}
              checked={profil.id === choisi}
              disabled={desactive}
              onChange={() => surChoix(profil.id)}
            />
            {profil.nom}
          </strong>
          <span>{resumeDuProfil(profil, modules)}</span>
        </label>
      ))}
    </div>
  );
}
